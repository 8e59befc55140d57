#pragma once
// Base of everything the engine tracks by identity: scene objects, components, templates, assets.
// Each object has an instance id and a registry slot; Ref<T> handles resolve through that slot and
// read empty once the object is destroyed.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class Template;

class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: fresh instance id and registry slot, same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const { return name_; }
    virtual void set_name(std::string name) { name_ = std::move(name); }

    // Destroy was requested and will take effect at the end of the frame (or after its delay).
    bool destroyPending() const { return destroyPending_; }
    // Destruction took effect: destroy callbacks ran and every Ref to it reads empty.
    bool destroyed() const { return destroyed_; }

    std::uint32_t registrySlot() const { return slot_; }
    std::uint32_t registryGeneration() const { return gen_; }

    // Scene objects and components: takes effect at the end of the frame, or `delaySeconds` of game time
    // later. Other objects lose their identity (Refs read empty); their owner frees their memory.
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    // Takes effect at once. Memory of scene objects is released once no engine callback is running.
    static void DestroyImmediate(Object* obj);
    // Keeps the object's root scene object alive across single-mode scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // Copies of live scene objects: the root is named with the suffix "(Clone)"; Refs inside the copy that
    // pointed into the original hierarchy point into the copy.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // Fresh copies of a template (builder or data description).
    static GameObject* Instantiate(const Template& tpl, Transform* parent = nullptr,
                                   bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const Template& tpl, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // A copy of one component added to `target` (its Awake and OnEnable run as AddComponent's would); Refs in
    // the copy that point at the first object of a pair point at the second. Null (logged) when the
    // component can't be copied or the target is gone.
    static Component* CopyComponent(const Component& source, GameObject* target,
                                    const std::vector<std::pair<const Object*, const Object*>>& remap = {});
    // Copies the component's scene object and returns the matching component of the copy.
    template <class T>
    static T* Instantiate(const T* component, Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const T* component, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);

    // Lookups across all loaded scenes (kept objects included), in scene and hierarchy order.
    // Defined in GameObject.h.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    // Destroy/DestroyImmediate on an object that is neither a scene object nor a component.
    virtual void OnLooseDestroy() {}

private:
    friend struct ObjectAccess;
    void Register();
    void Unregister();

    std::string name_;
    int instanceId_ = 0;
    std::uint32_t slot_ = 0;
    std::uint32_t gen_ = 0;
    bool destroyPending_ = false;
    bool destroyed_ = false;
};

// Compares two objects by identity (null == null).
inline bool SameObject(const Object* a, const Object* b) {
    return a == b;
}

}  // namespace engine
