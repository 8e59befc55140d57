#pragma once
// The rider's hand solver: a FABRIK chain (the ChainLength bones up from its own bone) reaching for
// the handlebar target, bending towards the pole and snapping back towards its rest pose. It is
// blended over the animation by LerpFactor, which eases towards its target by a fifth of the gap each
// frame. A trick start switches it off (the hands follow the trick), the trick end on again; a crash
// switches it off for good.
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/riding/SharedEventsHandler.h"

namespace mx {

class CoreMX;

class LimbexFabric : public SharedEventsHandler, public engine::IKSolverComponent {
public:
    LimbexFabric() = default;
    LimbexFabric(const LimbexFabric& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SolveIK() override;

    void CrashCollisionHandled() override { DisableIK(); }
    void StartTrickHandled() override { DisableIK(); }
    void EndTrickHandled() override;
    void DisableIK();

    int ChainLength = 2;
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> Pole;
    int Iterations = 10;
    float Delta = 0.001f;
    float SnapBackStrength = 1.0f;
    bool Enabled = true;
    engine::Ref<CoreMX> Core;
    engine::Ref<engine::Transform> StartLine;  // kept for the scene data; not used
    float StartLineWeight = 0.0f;
    float LerpFactor = 1.0f;
    float target_lerp_factor = 1.0f;

private:
    void Init();

    std::vector<engine::Ref<engine::Transform>> bones_;  // chain root first, this bone last
    std::vector<engine::Vector3> restLocalPositions_;    // in the space of the chain root's parent
    std::vector<engine::Vector3> restDirections_;
    std::vector<engine::Quaternion> restRotations_;
    bool initialized_ = false;
};

}  // namespace mx
