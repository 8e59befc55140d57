/*
 * Turns a head-look state into a point in the bike's x-y plane. SetLookState stores the state,
 * Update eases currentCoef towards the coefficient for it, and LateUpdate converts that into an
 * angle and a position.
 */
#include "src/riding/abilities/LookObjTarget.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace mx {

using engine::Mathf;
using engine::Vector3;

void LookObjTarget::SetLookState(HeadLookState state) {
    // Stored before the event goes out, so a listener reading currentLookState sees the new state;
    // setting the same state again raises it too.
    currentLookState = state;
    LookStateChanged.Invoke(state);
}

float LookObjTarget::TargetCoefficient() const {
    switch (currentLookState) {
        case HeadLookState::LeanBack:
            return 1.0f;
        case HeadLookState::LeanForward:
            return 0.0f;
        case HeadLookState::LookForwardIdle:
            break;
    }
    const engine::Transform* body = Body.Get();
    if (body == nullptr) return 0.5f;
    const float pitch =
        engine::VectorMath::SignedAngle(Vector3(1.0f, 0.0f, 0.0f), body->right(), Vector3(0.0f, 0.0f, 1.0f));
    // A pitch of 0 gives 0.5, 60 gives 0.25 and -60 gives 0.75; beyond 120 either way the clamp
    // holds.
    return Mathf::Clamp01(0.5f + pitch / -120.0f * 0.5f);
}

void LookObjTarget::Start() {
    SetLookState(HeadLookState::LookForwardIdle);
}

void LookObjTarget::Update() {
    currentCoef = Mathf::Lerp(currentCoef, TargetCoefficient(), LookBlendSpeed * engine::Time::deltaTime());
}

void LookObjTarget::LateUpdate() {
    const engine::Transform* body = Body.Get();
    if (body == nullptr) return;
    // With the default limits, a coefficient of 0.25 and a body turned 60 degrees: -17.5 + 60 =
    // 42.5.
    const float degrees = Mathf::Lerp(MinLookAngle, MaxLookAngle, currentCoef) + body->eulerAngles().z;
    const float rad = degrees * Mathf::Deg2Rad;
    transform()->set_position(body->position() + Vector3(std::cos(rad), std::sin(rad), 0.0f) * Radius);
}

}  // namespace mx
