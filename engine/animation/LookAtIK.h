/*
 * Keeps the look-at settings and bone references in a copyable struct, and wraps it in a component
 * that the AnimationSystem can solve.
 */
#pragma once
// Look-at IK component: turns spine, head and eyes towards IKPosition after LateUpdate.
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {

struct IKSolverLookAt {
    Vector3 IKPosition{0.0f};
    // Multiplies the body, head and eye weights; 0 leaves the pose alone.
    float IKPositionWeight = 1.0f;  // overall
    float bodyWeight = 0.5f;
    float headWeight = 1.0f;
    float eyesWeight = 0.0f;
    // 0.5 allows a turn of up to 90 degrees, half of the full 180.
    float clampWeight = 0.5f;
    float clampWeightHead = 0.5f;
    float clampWeightEyes = 0.5f;
    Ref<Transform> head;
    std::vector<Ref<Transform>> spine;  // root first
    std::vector<Ref<Transform>> eyes;
    Vector3 axis{0.0f, 0.0f, 1.0f};  // local forward of the head

    // The defaults differ from the fields: passing only weight sets bodyWeight to 0, not 0.5.
    void SetLookAtWeight(float weight, float body = 0.0f, float headW = 1.0f, float eyesW = 0.0f, float clamp = 0.5f,
                         float clampHead = 0.5f, float clampEyes = 0.5f);
    void SetLookAtPosition(const Vector3& p) { IKPosition = p; }
    bool IsValid() const { return static_cast<bool>(head); }
    void Update();
};

class LookAtIK : public Behaviour, public IKSolverComponent {
public:
    LookAtIK() = default;
    // Copies the settings and bone references but starts with a fresh IKSolverComponent base.
    LookAtIK(const LookAtIK& o) : Behaviour(o), IKSolverComponent(), solver(o.solver) {}

    IKSolverLookAt solver;

    void OnEnable() override;
    void OnDisable() override;
    void SolveIK() override;
};

}  // namespace engine
