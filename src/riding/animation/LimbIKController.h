#pragma once
// Drives the two-bone limb solver on its object (the rider's legs: the foot on the peg, the knee
// towards its hint), blended by LerpFactor, which eases towards its target by 30 % of the gap each
// frame. A trick fades the limb out to the animation and back in after; a crash switches it off.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/riding/SharedEventsHandler.h"

namespace engine {
class LimbIK;
}

namespace mx {

class LimbIKController : public SharedEventsHandler {
public:
    LimbIKController() = default;
    LimbIKController(const LimbIKController&) = default;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void CrashCollisionHandled() override;
    void StartTrickHandled() override { target_lerp_factor = 0.0f; }
    void EndTrickHandled() override { target_lerp_factor = 1.0f; }

    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> BendGoal;
    bool Enabled = true;
    engine::Ref<engine::LimbIK> Limb;
    float LerpFactor = 1.0f;
    float target_lerp_factor = 1.0f;
};

}  // namespace mx
