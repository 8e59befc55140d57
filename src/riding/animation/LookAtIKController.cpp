/*
 * Hands the target's world position to the look-at solver in each LateUpdate; without a target the
 * solver's last goal stands.
 */
#include "src/riding/animation/LookAtIKController.h"

#include "engine/animation/LookAtIK.h"

namespace mx {

void LookAtIKController::LateUpdate() {
    engine::LookAtIK* look = lookAt.Get();
    const engine::Transform* t = target.Get();
    if (look == nullptr || t == nullptr) return;
    look->solver.SetLookAtPosition(t->position());
}

void LookAtIKController::CrashCollisionHandled() {
    if (engine::LookAtIK* look = lookAt.Get()) look->set_enabled(false);
}

}  // namespace mx
