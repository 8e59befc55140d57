/*
 * Covers the parts of a scene object that reach beyond its own fields: creation, active state,
 * component attachment, searches across scenes and named messages. Attach gives a new component
 * its owner and cloner, then bumps HierarchyVersion and tells the runtime if there is one. The
 * static searches take root objects from VisitRootObjects, and a callback that returns true ends
 * the walk. The message calls share DeliverMessage, which gathers receivers before it calls the
 * first handler.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/LayerVersion.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/RuntimeImpl.h"

namespace engine {

using detail::GameObjectAccess;

GameObject* GameObject::Create(std::string name) {
    detail::RuntimeImpl* rt = detail::ImplOrLog("GameObject::Create");
    return rt ? rt->CreateGameObject(std::move(name)) : nullptr;
}

// The transform goes in first, so it sits at index 0 of components_. It bypasses Attach, so it
// gets no cloner here and the runtime isn't told of it.
GameObject::GameObject(Key, std::string name) : Object(std::move(name)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    detail::ComponentAccess::setGameObject(t.get(), this);
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go first (reverse order), the transform last.
    while (!components_.empty()) components_.pop_back();
}

// activeSelf_ is stored even when there is no runtime or the object has no scene yet;
// activeInHierarchy_ is then left as it was.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    detail::RuntimeImpl* rt = detail::Impl();
    if (!rt || destroyed() || sceneHandle_ == 0) return;
    Transform* p = transform_->parent();
    // A root counts as having an active parent. Under an inactive parent this passes false,
    // although activeSelf_ is now true.
    rt->RefreshActive(this, p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    // Setting the same layer again leaves the count alone, so data gathered from layers stays
    // valid.
    if (layer != layer_) LayerVersion::Bump();
    layer_ = layer;
}

// Owner and cloner are set before the runtime hears of the component, because OnComponentAttached
// may run its Awake at once. The raw pointer stays good after the move, since the vector holds
// pointers and not the components themselves.
void GameObject::Attach(std::unique_ptr<Component> c, detail::ComponentCloner cloner) {
    Component* raw = c.get();
    detail::ComponentAccess::setGameObject(raw, this);
    detail::ComponentAccess::setCloner(raw, cloner);
    components_.push_back(std::move(c));
    HierarchyVersion::Bump();
    if (detail::RuntimeImpl* rt = detail::Impl()) rt->OnComponentAttached(raw);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    return ComponentRegistry::Create(*this, typeName);
}

Component* GameObject::GetComponentAtIndex(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<std::size_t>(index)].get();
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    GameObject* found = nullptr;
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        // The empty check above makes front() valid here. "/Root/A/B" gives rootName "Root" and
        // rest "A/B"; "/Root" leaves rest empty and means the root itself.
        if (path.front() == '/') path.remove_prefix(1);
        std::size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        detail::VisitRootObjects([&](GameObject& root) {
            if (!root.activeInHierarchy() || root.name() != rootName) return false;
            if (rest.empty()) {
                found = &root;
                return true;
            }
            // When this root has no active match, the false below lets the search go on to another
            // root of the same name.
            Transform* t = root.transform()->Find(rest);
            if (t && t->gameObject()->activeInHierarchy()) {
                found = t->gameObject();
                return true;
            }
            return false;
        });
        return found;
    }
    detail::VisitRootObjects([&](GameObject& root) {
        auto f = [&](const GameObject& go) {
            if (go.name() == nameOrPath) {
                found = const_cast<GameObject*>(&go);
                return true;
            }
            return false;
        };
        // Passing on VisitDown's result stops the walk over roots too, so the first match in
        // pre-order wins.
        return root.VisitDown(false, f);
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    detail::VisitRootObjects([&](GameObject& root) {
        auto f = [&](const GameObject& go) {
            if (go.tag() == tag) {
                found = const_cast<GameObject*>(&go);
                return true;
            }
            return false;
        };
        return root.VisitDown(false, f);
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    detail::VisitRootObjects([&](GameObject& root) {
        auto f = [&](const GameObject& go) {
            if (go.tag() == tag) out.push_back(const_cast<GameObject*>(&go));
            // False keeps the walk going, so every active match is collected.
            return false;
        };
        root.VisitDown(false, f);
        return false;
    });
    return out;
}

void GameObject::SendMessage(std::string_view method, SendMessageOptions options) {
    DeliverMessage(method, nullptr, options, Reach::Self, false);
}

void GameObject::BroadcastMessage(std::string_view method, SendMessageOptions options, bool includeInactive) {
    DeliverMessage(method, nullptr, options, Reach::Descendants, includeInactive);
}

void GameObject::SendMessageUpwards(std::string_view method, SendMessageOptions options) {
    DeliverMessage(method, nullptr, options, Reach::Ancestors, false);
}

// Handlers run in the order their components were collected, and all get the same arg pointer,
// which is null for a message without an argument. A component added by a handler doesn't get the
// current message.
void GameObject::DeliverMessage(std::string_view method, const std::any* arg, SendMessageOptions options, Reach reach,
                                bool includeInactive) {
    // Receivers are collected first: handlers may add, remove or destroy components.
    std::vector<Ref<MonoBehaviour>> receivers;
    auto collect = [&](const GameObject& go) {
        if (!includeInactive && !go.activeInHierarchy()) return false;
        for (const auto& c : go.components_)
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get()); mb && mb->HasMethod(method))
                receivers.emplace_back(mb);
        return false;
    };
    switch (reach) {
        case Reach::Self:
            collect(*this);
            break;
        case Reach::Descendants:
            VisitDown(true, collect);
            break;
        case Reach::Ancestors:
            // collect's result is ignored, so an inactive ancestor is passed over but the climb
            // continues to the top.
            for (Transform* t = transform_; t; t = t->parent()) collect(*t->gameObject());
            break;
    }
    if (receivers.empty()) {
        if (options == SendMessageOptions::RequireReceiver)
            Debug::LogError("SendMessage " + std::string(method) + " has no receiver!");
        return;
    }
    detail::RuntimeImpl* rt = detail::Impl();
    for (auto& r : receivers) {
        // An earlier handler may have destroyed this receiver; its Ref then gives null and it is
        // skipped.
        MonoBehaviour* mb = r.Get();
        if (!mb) continue;
        if (rt)
            rt->Guard(std::string(method).c_str(), mb, [&] { mb->CallMethod(method, arg); });
        else
            mb->CallMethod(method, arg);
    }
}

}  // namespace engine
