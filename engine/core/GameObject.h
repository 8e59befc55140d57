#pragma once
// GameObject: a named scene object with a layer, a tag, an own and an in-hierarchy active state, a
// Transform and components. Created with GameObject::Create (owned by the engine, in the active scene or
// the scene being built); destroyed with Object::Destroy.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SendMessageOptions.h"

namespace engine {

class Transform;

namespace detail {
struct GameObjectAccess;
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(c));
    } else {
        (void)c;
        return nullptr;
    }
}
}  // namespace detail

class GameObject final : public Object {
    struct Key {};

public:
    // Null (with an error) when no Runtime is running.
    static GameObject* Create(std::string name = "New Game Object");
    // Active objects only. A name with '/' is a path from a root object ("Root/Child").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    GameObject(Key, std::string name);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    int layer() const { return layer_; }
    void set_layer(int layer);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    Scene scene() const { return Scene(sceneHandle_); }

    // Adds a component; on an active object (outside a BuildScope) its Awake and OnEnable run at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        static_assert(!std::is_same_v<T, Transform>, "every GameObject already has a Transform");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), &detail::CloneComponent<T>);
        return raw;
    }
    // By registered type name (ComponentRegistry); null with an error line when unknown.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        CollectOwn(out);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAtIndex(int index) const;

    // Named messages, delivered to the methods components registered under that name (MonoBehaviour).
    void SendMessage(std::string_view method, SendMessageOptions options = SendMessageOptions::RequireReceiver);
    template <class A>
    void SendMessage(std::string_view method, A&& arg,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) {
        std::any a(std::forward<A>(arg));
        DeliverMessage(method, &a, options, Reach::Self, false);
    }
    // This object and every descendant; inactive objects only on request.
    void BroadcastMessage(std::string_view method, SendMessageOptions options = SendMessageOptions::RequireReceiver,
                          bool includeInactive = false);
    template <class A>
    void BroadcastMessage(std::string_view method, A&& arg,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver,
                          bool includeInactive = false) {
        std::any a(std::forward<A>(arg));
        DeliverMessage(method, &a, options, Reach::Descendants, includeInactive);
    }
    // This object and every ancestor.
    void SendMessageUpwards(std::string_view method, SendMessageOptions options = SendMessageOptions::RequireReceiver);
    template <class A>
    void SendMessageUpwards(std::string_view method, A&& arg,
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) {
        std::any a(std::forward<A>(arg));
        DeliverMessage(method, &a, options, Reach::Ancestors, false);
    }

private:
    friend class Transform;
    friend struct detail::GameObjectAccess;
    enum class Reach { Self, Descendants, Ancestors };

    void Attach(std::unique_ptr<Component> c, detail::ComponentCloner cloner);
    void DeliverMessage(std::string_view method, const std::any* arg, SendMessageOptions options, Reach reach,
                        bool includeInactive);
    template <class T>
    void CollectOwn(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class F>
    bool VisitDown(bool includeInactive, F& f) const;  // pre-order; f returns true to stop

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int sceneHandle_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set once the object is placed in a scene
    bool killing_ = false;
    std::size_t storeIndex_ = 0;
};

}  // namespace engine

#include "engine/core/Transform.h"
// Template bodies need both GameObject and Transform complete; when Transform.h was included first it
// pulls them in itself once Transform is defined.
#ifdef MX_ENGINE_TRANSFORM_DEFINED
#include "engine/core/detail/GameObjectInl.h"
#endif
