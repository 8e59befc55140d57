/*
 * Places the end of a three-bone chain with the law of cosines, without iterating. It finds the
 * reachable distance to the target, picks a side for the middle joint, computes where that joint
 * must be, and turns the first two bones to match. The end bone's rotation is blended last.
 * Non-finite poses or goals return before any write.
 */
#include "engine/animation/TwoBoneIKSolver.h"

#include "engine/animation/IKMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TwoBoneIKSolver::Solve(std::vector<IKBonePose>& chain, const Goal& goal) {
    if (chain.size() < 3) return;
    for (const IKBonePose& b : chain) {
        if (!IKMath::IsFinite(b.position) || !IKMath::IsFinite(b.rotation)) return;
    }
    if (!IKMath::IsFinite(goal.position) || !IKMath::IsFinite(goal.rotation)) return;

    const float posWeight = IKMath::Clamp01(goal.positionWeight);
    const float rotWeight = IKMath::Clamp01(goal.rotationWeight);

    const glm::vec3 root = chain[0].position;
    const glm::vec3 mid = chain[1].position;
    const glm::vec3 end = chain[2].position;
    const float a = glm::length(mid - root);
    const float b = glm::length(end - mid);

    if (posWeight > 0.0f && a > IKMath::kEpsilon && b > IKMath::kEpsilon) {
        // The reached point is blended before solving so a half weight lands half way.
        const glm::vec3 target = glm::mix(end, goal.position, posWeight);
        glm::vec3 toTarget = target - root;
        float d = glm::length(toTarget);
        const glm::vec3 currentDir =
            IKMath::SafeNormalize(end - root, IKMath::SafeNormalize(mid - root, glm::vec3(0, 0, 1)));
        // A target on the root has no direction, so the limb's current one is used.
        const glm::vec3 dir = d > IKMath::kEpsilon ? toTarget / d : currentDir;
        // Keeps the triangle from going flat or impossible. Bones of 3 and 2 allow distances from
        // 1.0005 to 4.99995.
        const float minReach = std::fabs(a - b) + 1e-4f * (a + b);
        const float maxReach = (a + b) * (1.0f - 1e-5f);
        d = std::clamp(d, minReach, std::max(minReach, maxReach));

        // Bend plane: towards the bend goal when given, else keep the current knee side.
        glm::vec3 bendRef = mid - root;
        if (goal.bendGoal && IKMath::IsFinite(*goal.bendGoal)) {
            const glm::vec3 hinted = *goal.bendGoal - root;
            bendRef = glm::mix(bendRef, hinted, IKMath::Clamp01(goal.bendGoalWeight));
        }
        // Removes the part along dir, leaving the sideways direction for the bend.
        glm::vec3 bendDir = bendRef - dir * glm::dot(bendRef, dir);
        // A reference on the root-target line gives no side, so the current bend is tried, then
        // any perpendicular.
        if (glm::length(bendDir) < IKMath::kEpsilon) {
            const glm::vec3 cur = (mid - root) - dir * glm::dot(mid - root, dir);
            bendDir = glm::length(cur) > IKMath::kEpsilon ? cur : IKMath::AnyPerpendicular(dir);
        }
        bendDir = glm::normalize(bendDir);

        // For a = 3, b = 4 and d = 5, cosA is 0.6 and sinA 0.8, so the middle joint sits 1.8 along
        // dir and 2.4 to the side.
        const float cosA = std::clamp((a * a + d * d - b * b) / (2.0f * a * d), -1.0f, 1.0f);
        const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
        const glm::vec3 newMid = root + dir * (a * cosA) + bendDir * (a * sinA);
        const glm::vec3 newEnd = root + dir * d;

        IKBonePose::RotateInChain(chain, 0, IKMath::FromTo(mid - root, newMid - root));
        // Measured from the chain, not the saved positions, because the first turn has already
        // moved the middle and end.
        IKBonePose::RotateInChain(chain, 1,
                                  IKMath::FromTo(chain[2].position - chain[1].position, newEnd - chain[1].position));
    }

    if (rotWeight > 0.0f) {
        // Comes after the position step, whose turns also carry the end bone and would otherwise
        // spoil the blended rotation.
        chain[2].rotation = glm::normalize(glm::slerp(chain[2].rotation, glm::normalize(goal.rotation), rotWeight));
    }
}

}  // namespace engine
