/*
 * Works out once per physics step whether the front-wheel ride is under way and which push, if
 * any, the bike gets. FixedUpdate first updates _isStoppie from the wheel contacts and buttons,
 * then uses _isStoppieReady to choose between the lifting force on the rear fork and the torque
 * that ends the ride. The numbers come from AbilityTuning on each call, with the defaults given
 * here.
 */
#include "src/riding/abilities/StoppieMXAbility.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/CoreMX.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/VehicleBody.h"
#include "src/riding/abilities/AbilityTuning.h"

namespace mx {

using engine::Vector3;

float StoppieMXAbility::StoppieForce() const {
    return AbilityTuning::General(_core.Get(), "StoppieForce", 50.0f);
}
float StoppieMXAbility::StoppieFinishHelperPower() const {
    return AbilityTuning::General(_core.Get(), "StoppieFinishHelperPower", 15.0f);
}
float StoppieMXAbility::StoppieForceMinFactor() const {
    return AbilityTuning::General(_core.Get(), "StoppieForceMinFactor", 0.4f);
}
float StoppieMXAbility::StoppieForceMaxFactor() const {
    return AbilityTuning::General(_core.Get(), "StoppieForceMaxFactor", 1.0f);
}
float StoppieMXAbility::StoppieForceMaxAtSpeed() const {
    return AbilityTuning::General(_core.Get(), "StoppieForceMaxAtSpeed", 60.0f);
}

float StoppieMXAbility::CurrentStoppieForce() const {
    const CoreMX* core = _core.Get();
    if (core == nullptr) return 0.0f;
    // The whole body speed counts, downhill too (the core's CurrentSpeedKMh drops negative components).
    const VehicleBody* body = core->body();
    // Times 3.6 turns metres per second into km/h, the unit of StoppieForceMaxAtSpeed. With the
    // defaults, 30 km/h is halfway to 60, so the factor is 0.7 and the force 35 times
    // CurrentSpeedAdd.
    const float kmh = body ? glm::length(body->velocity()) * 3.6f : 0.0f;
    const float factor = engine::Mathf::Lerp(StoppieForceMinFactor(), StoppieForceMaxFactor(),
                                             engine::Mathf::InverseLerp(0.0f, StoppieForceMaxAtSpeed(), kmh));
    return factor * StoppieForce() * core->CurrentSpeedAdd();
}

void StoppieMXAbility::Awake() {
    if (!_core) _core = GetComponent<CoreMX>();
}

void StoppieMXAbility::FixedUpdate() {
    CoreMX* core = _core.Get();
    if (core == nullptr || !core->IsAssembled() || core->IsFinished()) return;
    const GroundMXController* ground = core->_ground.Get();
    if (ground == nullptr) return;
    const bool brake = core->isStopButtonPressed;
    const bool leanForward = core->isMassForwardButtonPressed;
    const bool bothDown = ground->isGroundBoth;
    const bool frontOnly = ground->isGroundFront && !ground->isGroundRear;

    // This runs before the readiness test below, so landing with lean forward still held gives no
    // new lift in the same step. If lean is already released, the last branch makes the ability
    // ready again at once.
    if (_isStoppie && bothDown) {
        _isStoppie = false;
        _isStoppieReady = false;
    } else if (!_isStoppie && brake && leanForward && frontOnly) {
        _isStoppie = true;
    }

    if (_isStoppieReady) {
        if (brake && bothDown && leanForward) {
            const float f = CurrentStoppieForce();
            if (engine::Rigidbody* fork = core->RearFork.Get())
                fork->AddForce(Vector3(-f, f, 0.0f), engine::ForceMode::Force);
        } else if (!brake && _isStoppie) {
            // Lean forward plays no part here: letting go of the brake is enough, and the torque
            // repeats each step until both wheels are down.
            if (VehicleBody* body = core->body())
                body->AddTorque(Vector3(0.0f, 0.0f, StoppieFinishHelperPower()), engine::ForceMode::Force);
        }
    } else if (!leanForward) {
        _isStoppieReady = true;
    }
}

}  // namespace mx
