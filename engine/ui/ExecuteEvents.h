#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {

// Delivery of UI events to handler components.
class ExecuteEvents {
public:
    // Whether `c` may receive events: enabled (for behaviours) and on an active object.
    static bool CanReceive(const Component* c) {
        if (!c || !c->gameObject() || !c->gameObject()->activeInHierarchy()) return false;
        return c->enabledSelf();
    }

    template <class H>
    static bool HasHandler(const GameObject* go) {
        if (!go) return false;
        for (Component* c : go->GetComponents<Component>())
            if (dynamic_cast<H*>(c) && CanReceive(c)) return true;
        return false;
    }

    // Calls `fn(handler)` on every receiving handler of `go`; true when there was one.
    // A handler that throws is logged and the others still run.
    template <class H, class F>
    static bool Execute(GameObject* go, F&& fn) {
        if (!go) return false;
        std::vector<Ref<Component>> targets;
        for (Component* c : go->GetComponents<Component>())
            if (dynamic_cast<H*>(c) && CanReceive(c)) targets.emplace_back(c);
        for (const Ref<Component>& r : targets) {
            Component* c = r.Get();
            if (!c || !CanReceive(c)) continue;
            try {
                fn(*dynamic_cast<H*>(c));
            } catch (const std::exception& e) {
                Debug::LogException(e, "UI event handler");
            }
        }
        return !targets.empty();
    }

    // The first object from `go` up to the root that handles H; null when none.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (HasHandler<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Sends to the first handler from `go` upwards; returns the object that handled it.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, fn);
        return target;
    }
};

}  // namespace engine
