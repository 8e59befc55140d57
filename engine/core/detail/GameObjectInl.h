/*
 * Searches the object hierarchy for components, downwards through child transforms and upwards
 * through parents. Downward searches share one visitor walk, and scene-wide lookups run that
 * search from each root object. Component's versions hand the call to its GameObject and give
 * null, an empty list or no action when there is none. The bodies need both GameObject and
 * Transform complete, which is why both headers are included first; the include guards end the
 * circle with Transform.h.
 */
#pragma once
// Template bodies of GameObject, Component and Object that need the whole hierarchy types.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Walks depth first, parent before children and children in sibling order, until f returns true;
// that true is passed up through every level to end the whole walk. The callback is taken by
// reference so all levels share its state. It must not add or remove children, because the loop
// runs over the live child list.
template <class F>
bool GameObject::VisitDown(bool includeInactive, F& f) const {
    // Skips the entire branch, since nothing below an inactive object is active in the hierarchy.
    if (!includeInactive && !activeInHierarchy_) return false;
    if (f(*this)) return true;
    for (Transform* child : transform_->children())
        if (child->gameObject()->VisitDown(includeInactive, f)) return true;
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    // Stores the result and tests it in one step, so the walk ends at the first match, which may
    // be on this object itself.
    auto f = [&](const GameObject& go) { return (found = go.GetComponent<T>()) != nullptr; };
    VisitDown(includeInactive, f);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto f = [&](const GameObject& go) {
        go.CollectOwn(out);
        // Returning false keeps the walk going, so every visited object adds its components to the
        // same list.
        return false;
    };
    VisitDown(includeInactive, f);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        // Skips this object but keeps climbing, because an inactive object can have active
        // ancestors.
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        // Appends level by level, so the nearest object's components come first.
        go->CollectOwn(out);
    }
    return out;
}

// --- Component forwards
template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
bool Component::TryGetComponent(T*& out) const {
    // Always written, so a failed lookup leaves out null rather than its former value.
    out = GetComponent<T>();
    return out != nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
}
template <class A>
void Component::SendMessage(std::string_view method, A&& arg, SendMessageOptions options) const {
    if (gameObject_) gameObject_->SendMessage(method, std::forward<A>(arg), options);
}
template <class A>
void Component::BroadcastMessage(std::string_view method, A&& arg, SendMessageOptions options,
                                 bool includeInactive) const {
    if (gameObject_) gameObject_->BroadcastMessage(method, std::forward<A>(arg), options, includeInactive);
}

// --- Object lookups and copies
namespace detail {
// Visits the root objects of every loaded scene (kept-objects scene last), in order; f returns true to stop.
void VisitRootObjects(const std::function<bool(GameObject&)>& f);
}  // namespace detail

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::VisitRootObjects([&](GameObject& root) {
        found = root.GetComponentInChildren<T>(includeInactive);
        // Ends the visit at the first root whose hierarchy has a match, so root order decides
        // which of several is returned.
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    detail::VisitRootObjects([&](GameObject& root) {
        auto part = root.GetComponentsInChildren<T>(includeInactive);
        // Keeps results grouped by root, each group in the order of the downward walk.
        out.insert(out.end(), part.begin(), part.end());
        return false;
    });
    return out;
}

namespace detail {
// Index path of a component inside its object's hierarchy, to find the matching one in a copy.
Component* MatchingComponentInCopy(const Component& original, GameObject* copyRoot);
}  // namespace detail

template <class T>
T* Object::Instantiate(const T* component, Transform* parent) {
    // A component without a GameObject has no hierarchy to copy, so the result is null.
    if (!component || !component->gameObject()) return nullptr;
    GameObject* copy = Instantiate(component->gameObject(), parent, false);
    // The whole object is copied, and the component at the same place in the copy is returned. The
    // cast is unchecked and relies on that match having the original's type.
    return copy ? static_cast<T*>(detail::MatchingComponentInCopy(*component, copy)) : nullptr;
}

template <class T>
T* Object::Instantiate(const T* component, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    if (!component || !component->gameObject()) return nullptr;
    // Same lookup as above, but the copy is made with the given position and rotation.
    GameObject* copy = Instantiate(component->gameObject(), position, rotation, parent);
    return copy ? static_cast<T*>(detail::MatchingComponentInCopy(*component, copy)) : nullptr;
}

}  // namespace engine
