/*
 * Links a component to its vehicle's crash event by climbing to the top of the hierarchy and
 * searching down for the core.
 */
#include "src/riding/crash/CrashBinding.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/riding/CoreMX.h"

namespace mx {

CoreMX* CrashBinding::CoreOf(const engine::Component& component) {
    // Starting at the root lets the component sit on any branch of the vehicle, not just below the
    // core.
    engine::Transform* root = component.transform()->root();
    return root != nullptr ? root->gameObject()->GetComponentInChildren<CoreMX>(true) : nullptr;
}

bool CrashBinding::Bind(const engine::Component& component, const engine::Delegate<void()>& onCrash) {
    CoreMX* core = CoreOf(component);
    if (core == nullptr) {
        engine::Debug::LogWarning("Crash: \"" + component.gameObject()->name() +
                                  "\" is on no vehicle, it never hears a crash");
        return false;
    }
    // The handler is handed to the core here, so a crash raised before this call is not answered
    // by it.
    core->AddCrashEvent(onCrash);
    return true;
}

}  // namespace mx
