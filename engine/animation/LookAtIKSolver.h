#pragma once
// Look-at solver: turns spine bones, head and eyes towards a target point.
#include "engine/animation/IKBonePose.h"

namespace engine {

struct LookAtIKSolver {
    struct Settings {
        glm::vec3 target{0.0f};
        float weight = 1.0f;      // overall
        float bodyWeight = 0.5f;  // share of the turn done by the spine
        float headWeight = 1.0f;
        float eyesWeight = 0.0f;
        float clampWeight = 0.5f;  // 0: free, 1: no turn away from the animated forward
        float clampWeightHead = 0.5f;
        float clampWeightEyes = 0.5f;
        glm::vec3 axis{0.0f, 0.0f, 1.0f};  // local forward of head and eyes
    };

    // chain = spine bones (root first) followed by the head, world space, rewritten in place.
    // eyes are children of the head and are rotated on their own.
    static void Solve(std::vector<IKBonePose>& chain, std::vector<IKBonePose>& eyes, const Settings& s);
};

}  // namespace engine
