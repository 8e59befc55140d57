#pragma once
// Analytic two-bone limb solver (upper arm / forearm / hand, thigh / shin / foot).
#include "engine/animation/IKBonePose.h"

#include <optional>

namespace engine {

struct TwoBoneIKSolver {
    struct Goal {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 1.0f;
        float rotationWeight = 0.0f;
        // Point the middle joint bends towards; without it the current bend plane is kept.
        std::optional<glm::vec3> bendGoal;
        float bendGoalWeight = 1.0f;
    };

    // chain = {root, mid, end} in world space; rewritten in place. Zero-length bones,
    // a goal at the root or non-finite input leave the chain untouched.
    static void Solve(std::vector<IKBonePose>& chain, const Goal& goal);
};

}  // namespace engine
