/*
 * Brakes the wheels in each physics step and slows the bike down after the finish. While riding,
 * the brake locks the rear wheel's rotation and wears the front wheel's spin down a little per
 * step, with the tuning power chosen by lean; releasing it frees both wheels. It also sets the
 * core's isBrakeEffect, which BrakeBikeEffector reads for its push. A finished ride takes a
 * separate path that locks both wheels and returns before the buttons are read.
 */
#include "src/riding/abilities/BrakeMXAbility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/CoreMX.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/abilities/AbilityTuning.h"

namespace mx {

using engine::RigidbodyConstraints;
using engine::Vector3;

namespace {

void LockRotation(engine::Rigidbody* wheel, bool locked) {
    if (wheel == nullptr) return;
    const RigidbodyConstraints c = wheel->constraints();
    const RigidbodyConstraints want =
        locked ? (c | RigidbodyConstraints::FreezeRotationZ) : (c & ~RigidbodyConstraints::FreezeRotationZ);
    if (want != c) wheel->set_constraints(want);
}

// The front wheel's spin about z worn down toward 0 by `power` in this step.
void WearDownSpin(engine::Rigidbody* wheel, float power) {
    if (wheel == nullptr) return;
    const float z = wheel->angularVelocity().z;
    // A spin of -10 with power 0.05 becomes -9.95; MoveTowards stops at 0, so braking cannot
    // reverse the wheel.
    wheel->set_angularVelocity(Vector3(0.0f, 0.0f, engine::Mathf::MoveTowards(z, 0.0f, power)));
}

}  // namespace

float BrakeMXAbility::StoppieBrakePower() const {
    return AbilityTuning::General(_core.Get(), "StoppieBrakePower", 0.3f);
}

float BrakeMXAbility::BrakePower() const {
    return AbilityTuning::General(_core.Get(), "BrakePower", 0.05f);
}

void BrakeMXAbility::Awake() {
    if (!_core) _core = GetComponent<CoreMX>();
}

void BrakeMXAbility::FixedUpdate() {
    CoreMX* core = _core.Get();
    if (core == nullptr || !core->IsAssembled() || core->IsCrash()) return;
    engine::Rigidbody* rear = core->RearWheel.Get();
    engine::Rigidbody* front = core->FrontWheel.Get();

    if (core->IsFinished()) {
        LockRotation(rear, true);
        LockRotation(front, true);
        if (engine::Rigidbody* body = core->rigidBody.Get()) {
            body->set_velocity(body->velocity() * 0.8f);
            const Vector3 w = body->angularVelocity();
            const float spin = glm::length(w);
            if (spin > 0.0f) {
                // With a step of 0.02 s a spin of 2 drops by 0.8 to 1.2; the floor of 0 keeps the
                // scaling from reversing it.
                const float slower = std::max(0.0f, spin - 40.0f * engine::Time::deltaTime());
                body->set_angularVelocity(w * (slower / spin));
            }
        }
        return;
    }

    const GroundMXController* ground = core->_ground.Get();
    const bool frontDown = ground != nullptr && ground->isGroundFront;
    const bool bothDown = ground != nullptr && ground->isGroundBoth;
    const bool brake = core->isStopButtonPressed;
    const bool leanForward = core->isMassForwardButtonPressed;

    // The spin must be below -0.5, so a nearly stopped front wheel, or one turning the other way,
    // gives no push.
    core->isBrakeEffect = brake && front != nullptr && front->angularVelocity().z < -0.5f && bothDown;

    if (brake && !leanForward) {
        LockRotation(rear, true);
        WearDownSpin(front, BrakePower());
    } else if (brake && leanForward && frontDown) {
        LockRotation(rear, true);
        WearDownSpin(front, StoppieBrakePower());
    } else {
        // Reached without the brake, and also with it held while leaning forward with the front
        // wheel in the air.
        LockRotation(rear, false);
        LockRotation(front, false);
    }
}

}  // namespace mx
