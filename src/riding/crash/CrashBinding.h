#pragma once
// How the template's crash-time components hear of the crash: through the core of the vehicle they
// sit on (the one under their root), whose OnCrash the crash controller raises once.
#include "engine/core/Delegate.h"

namespace engine {
class Component;
}

namespace mx {

class CoreMX;

class CrashBinding {
public:
    CrashBinding() = delete;
    // The vehicle core under the component's root (inactive included); null when there is none.
    static CoreMX* CoreOf(const engine::Component& component);
    // Adds `onCrash` to that core's crash event; false (logged) when the component sits on no vehicle.
    static bool Bind(const engine::Component& component, const engine::Delegate<void()>& onCrash);
};

}  // namespace mx
