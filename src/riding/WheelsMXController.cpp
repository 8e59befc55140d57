/*
 * Writes both spin limits to the wheels' bodies anew each physics step, skipping a body that is
 * not linked.
 */
#include "src/riding/WheelsMXController.h"

#include "engine/physics/Rigidbody.h"

namespace mx {

void WheelsMXController::FixedUpdate() {
    if (engine::Rigidbody* f = RBForward.Get()) f->set_maxAngularVelocity(ForwardMaxTorque);
    if (engine::Rigidbody* b = RBBack.Get()) b->set_maxAngularVelocity(BackMaxTorque);
}

}  // namespace mx
