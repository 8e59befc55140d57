#pragma once

#include <mutex>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/frame/ApplicationQuitWatch.h"
#include "src/frame/TypeName.h"

namespace mx {

// Singleton<T>: base of application-wide components reached through Instance.
// Singleton<> (Singleton<void>): the wake-time registration routines for unique scene components.
template <class T = void>
class Singleton;

template <class T>
class Singleton : public engine::MonoBehaviour {
public:
    // The component found in the loaded scenes or, when there is none, one created on a new scene object
    // "[SINGLETON]<type>" kept across scene loads (a found component is not marked). When the held
    // component is destroyed (its scene unloaded, an explicit destroy), the next call finds or creates
    // again. Null once the application quits. Thread-safe find-or-create under one lock per type.
    static T* Instance() {
        if (ApplicationQuitWatch::IsQuitting()) return nullptr;
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (T* held = _instance.Get()) return held;
        if (T* found = engine::Object::FindObjectOfType<T>()) {
            _instance = found;
            return found;
        }
        engine::GameObject* host = engine::GameObject::Create("[SINGLETON]" + TypeName<T>());
        if (host == nullptr) return nullptr;
        // The component's wake runs inside AddComponent; a call to Instance from there finds it.
        T* created = host->AddComponent<T>();
        if (_instance.Get() == nullptr) _instance = created;
        engine::Object::DontDestroyOnLoad(host);
        return _instance.Get();
    }

    // Clears the slot when the held component goes. Subclasses overriding it must call it.
    void OnDestroy() override {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (_instance.Get() == static_cast<T*>(this)) _instance.Reset();
    }

protected:
    Singleton() = default;
    Singleton(const Singleton&) = default;

private:
    static inline engine::Ref<T> _instance;
    // Recursive: a created component's wake may ask for Instance on the same thread.
    static inline std::recursive_mutex _lock;
};

template <>
class Singleton<void> {
public:
    Singleton() = delete;

    // Called by a component when it wakes. An empty slot (or one holding a destroyed component) takes it
    // and its scene object is kept across scene loads: true. The same component: true. Another one
    // already holds the slot: the waking component alone (not its object) is destroyed at once: false,
    // and the caller returns from its wake without its own set-up.
    template <class T>
    static bool AwakeUndestroyableOrDestroyComponent(engine::Ref<T>& slot, T* component) {
        return Register(slot, component, true);
    }

    // The same for a component that is unique within its scene only: no marking, so the engine destroys
    // it with its scene and the first copy waking in the next scene takes the slot.
    template <class T>
    static bool AwakeUniqueOrDestroyComponent(engine::Ref<T>& slot, T* component) {
        return Register(slot, component, false);
    }

private:
    template <class T>
    static bool Register(engine::Ref<T>& slot, T* component, bool keep) {
        if (component == nullptr) return false;
        T* holder = slot.Get();
        if (holder == nullptr) {
            slot = component;
            if (keep) engine::Object::DontDestroyOnLoad(component->gameObject());
            return true;
        }
        if (holder == component) return true;
        engine::Object::DestroyImmediate(component);
        return false;
    }
};

}  // namespace mx
