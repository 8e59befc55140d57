#pragma once
// Component: something attached to a GameObject. Owned by its GameObject (unique_ptr), never deleted by
// user code: use Object::Destroy. Engine modules derive their components (rigid bodies, colliders,
// animators...) from Component or Behaviour and override the lifecycle hooks below to plug into their
// systems; game scripts derive from MonoBehaviour.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SendMessageOptions.h"

namespace engine {

class GameObject;
class Transform;
class Component;
class MonoBehaviour;

namespace detail {
using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);
struct ComponentAccess;
}  // namespace detail

class Component : public Object {
public:
    Component();
    // Copies start detached and un-woken; used when a hierarchy is instantiated.
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // A component's name is its GameObject's name.
    const std::string& name() const override;
    void set_name(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    void SendMessage(std::string_view method, SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    template <class A>
    void SendMessage(std::string_view method, A&& arg,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(std::string_view method, SendMessageOptions options = SendMessageOptions::RequireReceiver,
                          bool includeInactive = false) const;
    template <class A>
    void BroadcastMessage(std::string_view method, A&& arg,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver,
                          bool includeInactive = false) const;

    // Lifecycle, called by the engine: Awake once when the object is first active; OnEnable/OnDisable
    // whenever the component becomes active-and-enabled or stops being so; OnDestroy once, at destruction
    // (only for components that woke). A fault in one is logged and does not stop the others.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Behaviours answer their enabled flag; plain components are always enabled.
    virtual bool enabledSelf() const { return true; }
    // The component as a scripted behaviour, or null: a cheap test for code that looks for them on
    // every physics step (a failed dynamic_cast walks the whole class tree).
    virtual MonoBehaviour* asMonoBehaviour() { return nullptr; }
    // Active in hierarchy and enabled: receives callbacks.
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }

private:
    friend class GameObject;
    friend struct detail::ComponentAccess;

    GameObject* gameObject_ = nullptr;
    detail::ComponentCloner cloner_ = nullptr;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyCalled_ = false;
    bool queuedWake_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"
