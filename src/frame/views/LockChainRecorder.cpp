/*
 * Turns held arrow keys into a smoothed force on a rigid body in each physics step.
 */
#include "src/frame/views/LockChainRecorder.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace mx {

void LockChainRecorder::FixedUpdate() {
    engine::Rigidbody* body = _lockBody.Get();
    if (body == nullptr) return;
    engine::Vector3 direction(0.0f);
    float target = 0.0f;
    const auto push = [&] {
        // Each held key adds to ForcePower, and nothing here lowers it again, so a later press
        // resumes from the power already built up.
        ForcePower += BrakeIncreaseCoef * 10.0f;
        target = ForcePower;
    };
    if (engine::Input::GetKey(engine::KeyCode::UpArrow)) {
        direction += engine::Vector3(0.0f, 1.0f, 0.0f);
        push();
    }
    if (engine::Input::GetKey(engine::KeyCode::DownArrow)) {
        direction += engine::Vector3(0.0f, -1.0f, 0.0f);
        push();
    }
    if (engine::Input::GetKey(engine::KeyCode::LeftArrow)) {
        direction += engine::Vector3(-1.0f, 0.0f, 0.0f);
        push();
    }
    if (engine::Input::GetKey(engine::KeyCode::RightArrow)) {
        direction = engine::Vector3(1.0f, 0.0f, 0.0f);
        push();
    }
    // With no key held the target is 0 and the smoothed power decays. With the defaults, the first
    // step of one key gives ForcePower 10 and a smoothed power of 1.
    currentForcePower = engine::Mathf::Lerp(currentForcePower, target, LerpToForcePowerFactor);
    engine::Transform* lock = body->transform();
    // The point of attack lies PoointOffset below the body's position along its own axis, so the
    // push can also turn it.
    body->AddForceAtPosition(direction * currentForcePower, lock->position() - lock->up() * PoointOffset);
}

}  // namespace mx
