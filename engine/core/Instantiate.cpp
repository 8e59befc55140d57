// Object::Instantiate: copies of live hierarchies and of templates; scene-wide visits.
#include <typeinfo>

#include "engine/core/BuildScope.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/RemapContext.h"
#include "engine/core/detail/RuntimeImpl.h"

namespace engine {

namespace detail {

// Calls f on root objects until it returns true: loaded scenes first, then scenes being built,
// then the kept scene. Without a runtime f is never called.
void VisitRootObjects(const std::function<bool(GameObject&)>& f) {
    RuntimeImpl* rt = Impl();
    if (!rt) return;
    auto visitScene = [&](SceneData& s) {
        // f may destroy or move roots, so the loop runs over a copy of the list and skips Refs
        // that no longer resolve.
        std::vector<Ref<GameObject>> roots(s.roots.begin(), s.roots.end());
        for (auto& r : roots)
            if (GameObject* g = r.Get(); g && f(*g)) return true;
        return false;
    };
    // Handles are kept instead of SceneData pointers, and each is looked up again just before its
    // visit, so a scene that f removed is skipped.
    std::vector<int> order;
    for (auto& s : rt->scenes)
        if (!s->keptObjects && s->loaded) order.push_back(s->handle);
    for (auto& s : rt->scenes)
        if (!s->keptObjects && !s->loaded) order.push_back(s->handle);  // a scene being built
    order.push_back(rt->keptScene);
    for (int h : order)
        if (SceneData* s = rt->FindScene(h); s && visitScene(*s)) return;
}

// Finds the counterpart by position among components of exactly the same type. With Transform, A,
// B, A and the second A as the original, k is 1; in the copy the first A lowers k to 0 and the
// second is returned. Only copyRoot's own components are searched, not its children's.
Component* MatchingComponentInCopy(const Component& original, GameObject* copyRoot) {
    GameObject* src = original.gameObject();
    if (!src || !copyRoot) return nullptr;
    const std::type_info& type = typeid(original);
    int k = 0;
    for (int i = 0; i < src->componentCount(); ++i) {
        Component* c = src->GetComponentAtIndex(i);
        if (c == &original) break;
        if (typeid(*c) == type) ++k;
    }
    for (int i = 0; i < copyRoot->componentCount(); ++i) {
        Component* c = copyRoot->GetComponentAtIndex(i);
        // The type test comes first, so k counts down only on components of that type.
        if (typeid(*c) == type && k-- == 0) return c;
    }
    return nullptr;
}

namespace {

// Copies the objects and their transforms, parents before children, but no other components. Each
// source and copy goes into ctx and pairs, so the whole tree exists before CloneLive copies the
// first component.
GameObject* CopyObjects(RuntimeImpl* rt, const GameObject* src, Transform* parentCopy, RemapContext& ctx,
                        std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
    GameObject* copy = rt->CreateGameObject(src->name());
    copy->SetActive(src->activeSelf());
    copy->set_tag(src->tag());
    copy->set_layer(src->layer());
    Transform* t = copy->transform();
    t->SetLocalPositionAndRotation(src->transform()->localPosition(), src->transform()->localRotation());
    t->set_localScale(src->transform()->localScale());
    // The local pose was set just above; false keeps those numbers as they are under the new
    // parent.
    if (parentCopy) t->SetParent(parentCopy, false);
    ctx.Add(src, copy);
    ctx.Add(src->transform(), t);
    pairs.emplace_back(src, copy);
    for (Transform* child : src->transform()->children()) CopyObjects(rt, child->gameObject(), t, ctx, pairs);
    return copy;
}

// worldPos and worldRot must be both given or both null, as only worldPos is tested. Take
// unrotated, unscaled objects: a source at local x 1 and world x 11, and a new parent at x 5. With
// inWorldSpace the copy stays at world x 11, so local x is 6; without it local x stays 1 and world
// x becomes 6.
void PlaceCopy(GameObject* copy, const Vector3* worldPos, const Quaternion* worldRot, Transform* parent,
               bool inWorldSpace, const Vector3& srcWorldPos, const Quaternion& srcWorldRot) {
    Transform* t = copy->transform();
    if (worldPos) {
        // The parent is set before the pose, because attaching with false afterwards would move
        // the object away from the requested world position.
        if (parent) t->SetParent(parent, false);
        t->SetPositionAndRotation(*worldPos, *worldRot);
        return;
    }
    if (!parent) {
        t->SetPositionAndRotation(srcWorldPos, srcWorldRot);
        return;
    }
    if (inWorldSpace) {
        t->SetPositionAndRotation(srcWorldPos, srcWorldRot);
        t->SetParent(parent, true);
    } else {
        t->SetParent(parent, false);
    }
}

// Works in passes: copy the object tree, copy the components, remap references, then name and
// place the root. A component that can't be copied is logged and left out, and the rest of the
// copy goes on.
GameObject* CloneLive(const GameObject* original, const Vector3* pos, const Quaternion* rot, Transform* parent,
                      bool inWorldSpace) {
    RuntimeImpl* rt = ImplOrLog("Instantiate");
    if (!rt) return nullptr;
    if (!original || original->destroyed()) {
        Debug::LogError("The object you want to instantiate is null or destroyed");
        return nullptr;
    }
    // The inner call has a null parent, so it can't take this branch again.
    if (parent && parent->IsChildOf(original->transform())) {
        // Copying into its own subtree would copy the copy; take a snapshot first by copying without parent.
        GameObject* copy = CloneLive(original, pos, rot, nullptr, inWorldSpace);
        if (copy)
            PlaceCopy(copy, pos, rot, parent, inWorldSpace, copy->transform()->position(),
                      copy->transform()->rotation());
        return copy;
    }
    // Inside the scope, attached components don't run Awake and OnEnable at once. It is declared
    // before the other locals and so ends last, after references are remapped and the root is
    // placed.
    BuildScope scope;
    RemapContext ctx;
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    GameObject* root = CopyObjects(rt, original, nullptr, ctx, pairs);
    for (auto& [src, copy] : pairs) {
        for (int i = 0; i < src->componentCount(); ++i) {
            const Component* c = src->GetComponentAtIndex(i);
            // The copy already has its own transform, which CopyObjects filled in and registered.
            if (c == src->transform() || c->destroyed()) continue;
            ComponentCloner cloner = ComponentAccess::cloner(c);
            std::unique_ptr<Component> nc;
            if (cloner) {
                RemapScope scopeGuard(ctx);
                try {
                    nc = cloner(*c);
                } catch (const std::exception& e) {
                    Debug::LogException(e, "copying a component");
                }
            }
            if (!nc) {
                Debug::LogError("Component " + std::string(typeid(*c).name()) + " on '" + src->name() +
                                "' can't be copied; skipped");
                continue;
            }
            ctx.Add(c, nc.get());
            GameObjectAccess::Attach(copy, std::move(nc), cloner);
        }
    }
    // Has to wait for the loop to end, since a component may refer to one that was copied after
    // it.
    ctx.Apply();
    root->set_name(original->name() + "(Clone)");
    PlaceCopy(root, pos, rot, parent, inWorldSpace, original->transform()->position(),
              original->transform()->rotation());
    return root;
}

// Builds a fresh hierarchy from the template, so no source objects need remapping here. A failed
// Build gives null.
GameObject* FromTemplate(const Template& tpl, const Vector3* pos, const Quaternion* rot, Transform* parent,
                         bool inWorldSpace) {
    RuntimeImpl* rt = ImplOrLog("Instantiate");
    if (!rt) return nullptr;
    if (tpl.destroyed()) {
        Debug::LogError("The template you want to instantiate is destroyed");
        return nullptr;
    }
    BuildScope scope;
    GameObject* root = tpl.Build(tpl.assetResolver);
    if (!root) return nullptr;
    root->set_name(root->name() + "(Clone)");
    Transform* t = root->transform();
    // Detached with its world pose kept, so PlaceCopy starts from a root without a parent.
    if (t->parent()) t->SetParent(nullptr, true);
    PlaceCopy(root, pos, rot, parent, inWorldSpace, t->position(), t->rotation());
    return root;
}

}  // namespace
}  // namespace detail

// Copies one component onto an existing object. The remap pairs say which objects stand in for
// which in the copy; a pair with a null on either side is ignored.
Component* Object::CopyComponent(const Component& source, GameObject* target,
                                 const std::vector<std::pair<const Object*, const Object*>>& remap) {
    using namespace detail;
    if (target == nullptr || target->destroyed() || source.destroyed()) {
        Debug::LogError("CopyComponent: no target, or the component is destroyed");
        return nullptr;
    }
    ComponentCloner cloner = ComponentAccess::cloner(&source);
    // A transform is refused because each GameObject makes its own in its constructor.
    if (cloner == nullptr || dynamic_cast<const Transform*>(&source) != nullptr) {
        Debug::LogError("Component " + std::string(typeid(source).name()) + " can't be copied");
        return nullptr;
    }
    RemapContext ctx;
    for (const auto& [from, to] : remap) {
        if (from != nullptr && to != nullptr) ctx.Add(from, to);
    }
    std::unique_ptr<Component> copy;
    {
        RemapScope scopeGuard(ctx);
        try {
            copy = cloner(source);
        } catch (const std::exception& e) {
            Debug::LogException(e, "copying a component");
        }
    }
    // Reached both when the cloner threw and when it returned null, as CloneComponent does for a
    // type without a copy constructor.
    if (!copy) {
        Debug::LogError("Component " + std::string(typeid(source).name()) + " can't be copied");
        return nullptr;
    }
    // References are remapped before Attach, because outside a BuildScope attaching to an active
    // object runs Awake at once.
    ctx.Apply();
    Component* raw = copy.get();
    GameObjectAccess::Attach(target, std::move(copy), cloner);
    return raw;
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    return detail::CloneLive(original, nullptr, nullptr, parent, instantiateInWorldSpace);
}

// The position and rotation are in world space even with a parent. The final false has no effect,
// as PlaceCopy returns before reading it when a position is given.
GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    return detail::CloneLive(original, &position, &rotation, parent, false);
}

GameObject* Object::Instantiate(const Template& tpl, Transform* parent, bool instantiateInWorldSpace) {
    return detail::FromTemplate(tpl, nullptr, nullptr, parent, instantiateInWorldSpace);
}

GameObject* Object::Instantiate(const Template& tpl, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    return detail::FromTemplate(tpl, &position, &rotation, parent, false);
}

}  // namespace engine
