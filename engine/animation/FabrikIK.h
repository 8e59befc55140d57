#pragma once
// FABRIK chain component: the ChainLength bones above this object's bone reach for
// Target after LateUpdate, bending towards Pole, snapping back towards the pose the
// chain had when it was set up.
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {

class FabrikIK : public Behaviour, public IKSolverComponent {
public:
    FabrikIK() = default;
    FabrikIK(const FabrikIK& o);

    int ChainLength = 2;
    Ref<Transform> Target;
    Ref<Transform> Pole;
    int Iterations = 10;
    float Delta = 0.001f;
    float SnapBackStrength = 1.0f;

    // Records the chain and its rest pose (relative to the chain root's parent); done on first solve.
    void Init();
    // Solved joint positions and rotations of the last solve, root first.
    const std::vector<Vector3>& solvedPositions() const { return positions_; }

    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void SolveIK() override;

private:
    std::vector<Ref<Transform>> bones_;        // root first, this bone last
    std::vector<Vector3> restLocalPositions_;  // in the root's parent space
    std::vector<Vector3> restDirections_;      // world, at set-up
    std::vector<Quaternion> restRotations_;
    Quaternion restTargetRotation_{1, 0, 0, 0};
    std::vector<Vector3> positions_;
    bool initialized_ = false;
};

}  // namespace engine
