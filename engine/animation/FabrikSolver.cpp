/*
 * Bends a chain of joint positions until its end reaches a target, keeping the bone lengths
 * measured on entry. Input is checked before anything is written. A target out of reach then gets
 * a straight chain at once; a nearer one gets a blend towards the rest pose, alternating backward
 * and forward passes, and a final turn towards the pole.
 */
#include "engine/animation/FabrikSolver.h"

#include "engine/animation/IKMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool FabrikSolver::Solve(std::vector<glm::vec3>& joints, const glm::vec3& target, const Settings& s,
                         const std::vector<glm::vec3>* restPositions) {
    const size_t n = joints.size();
    if (n < 2 || !IKMath::IsFinite(target)) return false;
    for (const glm::vec3& j : joints) {
        if (!IKMath::IsFinite(j)) return false;
    }
    // Measured before any joint moves, because the passes rebuild the chain from these lengths
    // after the rest pose blend has changed the spacing.
    std::vector<float> lengths(n - 1);
    float total = 0.0f;
    for (size_t i = 0; i + 1 < n; ++i) {
        lengths[i] = glm::length(joints[i + 1] - joints[i]);
        total += lengths[i];
    }
    if (total < IKMath::kEpsilon) return false;

    const glm::vec3 root = joints[0];
    // Stands in wherever two neighbouring joints coincide and give no direction of their own.
    const glm::vec3 fallbackDir = IKMath::SafeNormalize(joints[n - 1] - root, glm::vec3(0, 1, 0));

    if (glm::length(target - root) >= total) {
        // Out of reach: the chain points straight at the target.
        const glm::vec3 dir = IKMath::SafeNormalize(target - root, fallbackDir);
        // With lengths 2 and 1 and a target 5 away, the joints land 2 and 3 from the root.
        for (size_t i = 1; i < n; ++i) joints[i] = joints[i - 1] + dir * lengths[i - 1];
        return true;
    }

    if (restPositions && restPositions->size() == n) {
        const float k = IKMath::Clamp01(s.snapBackStrength);
        for (size_t i = 1; i < n; ++i) {
            const glm::vec3 r = (*restPositions)[i];
            if (IKMath::IsFinite(r)) joints[i] = glm::mix(joints[i], r, k);
        }
    }

    const int iterations = std::clamp(s.iterations, 0, 1000);
    const float delta = std::max(0.0f, std::isfinite(s.delta) ? s.delta : 0.0f);
    for (int it = 0; it < iterations; ++it) {
        // Backward: end on the target, walk to the root.
        joints[n - 1] = target;
        // The test decrements i, so the body sees n - 2 down to 0 without unsigned wrap-around.
        for (size_t i = n - 1; i-- > 0;) {
            const glm::vec3 dir = IKMath::SafeNormalize(joints[i] - joints[i + 1], -fallbackDir);
            joints[i] = joints[i + 1] + dir * lengths[i];
        }
        // Forward: root back in place, walk to the end.
        joints[0] = root;
        for (size_t i = 1; i < n; ++i) {
            const glm::vec3 dir = IKMath::SafeNormalize(joints[i] - joints[i - 1], fallbackDir);
            joints[i] = joints[i - 1] + dir * lengths[i - 1];
        }
        // Checked after the forward pass, when the root is back in place; a delta of 0 runs every
        // iteration.
        if (glm::length(joints[n - 1] - target) < delta) break;
    }

    if (s.pole && IKMath::IsFinite(*s.pole)) {
        // Turn each inner joint about the line through its neighbours towards the pole.
        for (size_t i = 1; i + 1 < n; ++i) {
            const glm::vec3 a = joints[i - 1];
            const glm::vec3 c = joints[i + 1];
            const glm::vec3 axis = c - a;
            const float axisLen = glm::length(axis);
            if (axisLen < IKMath::kEpsilon) continue;
            const glm::vec3 nrm = axis / axisLen;
            // Foot of the joint on the line between its neighbours. Turning only the offset from
            // here keeps both bone lengths.
            const glm::vec3 base = a + nrm * glm::dot(joints[i] - a, nrm);
            const glm::vec3 fromDir = joints[i] - base;
            const glm::vec3 poleBase = a + nrm * glm::dot(*s.pole - a, nrm);
            const glm::vec3 toDir = *s.pole - poleBase;
            if (glm::length(fromDir) < IKMath::kEpsilon || glm::length(toDir) < IKMath::kEpsilon) continue;
            const glm::quat q = IKMath::FromTo(fromDir, toDir);
            joints[i] = base + q * fromDir;
        }
    }
    return true;
}

}  // namespace engine
