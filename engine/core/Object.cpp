/*
 * Ties an object's lifetime to its registry entry and routes destruction. Constructors register
 * and the destructor unregisters. Scene objects and components are destroyed through the runtime
 * when there is one; everything else loses its identity on the spot while its memory stays with
 * the owner.
 */
#include "engine/core/Object.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/detail/RemapContext.h"
#include "engine/core/detail/RuntimeImpl.h"

namespace engine {

Object::Object() {
    Register();
}
Object::Object(std::string name) : name_(std::move(name)) {
    Register();
}
Object::Object(const Object& other) : name_(other.name_) {
    Register();
}
Object::~Object() {
    Unregister();
}

void Object::Register() {
    // Also fills instanceId_ by reference. A full registry returns slot 0, which Unregister treats
    // as not registered.
    auto [slot, gen] = detail::RegisterObject(this, instanceId_);
    slot_ = slot;
    gen_ = gen;
}

void Object::Unregister() {
    if (slot_ != 0) detail::UnregisterObject(slot_);
    slot_ = 0;
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj || obj->destroyed_) return;
    detail::RuntimeImpl* rt = detail::Impl();
    bool sceneThing = dynamic_cast<GameObject*>(obj) || dynamic_cast<Component*>(obj);
    // On this path the delay is ignored and destruction is immediate.
    if (!sceneThing || !rt) {
        DestroyImmediate(obj);
        return;
    }
    rt->RequestDestroy(obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || obj->destroyed_) return;
    if (detail::RuntimeImpl* rt = detail::Impl();
        rt && (dynamic_cast<GameObject*>(obj) || dynamic_cast<Component*>(obj))) {
        rt->Kill(obj);
        return;
    }
    // A loose object (template, asset): its identity ends; its owner keeps the memory.
    ObjectAccess::MarkDestroyed(obj);
    // A std::exception thrown by the callback is logged and doesn't reach the caller.
    try {
        obj->OnLooseDestroy();
    } catch (const std::exception& e) {
        Debug::LogException(e, "OnDestroy");
    }
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    detail::RuntimeImpl* rt = detail::ImplOrLog("DontDestroyOnLoad");
    if (!rt) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        // A component stands for its scene object; go stays null if it has none, which ends in the
        // warning below.
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) {
        Debug::LogWarning("DontDestroyOnLoad only works for scene objects and their components");
        return;
    }
    Transform* root = go->transform()->root();
    if (root != go->transform())
        Debug::LogWarning("DontDestroyOnLoad only works for root objects; keeping the root of '" + go->name() + "'");
    GameObject* rootGo = root->gameObject();
    // Already kept, so there is nothing to move.
    if (detail::GameObjectAccess::sceneHandle(rootGo) == rt->keptScene) return;
    rt->RemoveFromRoots(rootGo);
    rt->PlaceInScene(rootGo, rt->keptScene);
}

namespace detail {
// The key includes the generation, so a stale Ref to an earlier object in a reused slot isn't
// redirected to the copy when Apply rewrites the tracked Refs.
void RemapContext::Add(const Object* original, const Object* copy) {
    map[Key(original->registrySlot(), original->registryGeneration())] =
        RefCore{copy->registrySlot(), copy->registryGeneration()};
}
}  // namespace detail

}  // namespace engine
