/*
 * Turns a chain of spine bones and a head towards a target, then the eyes. Each stage measures the
 * turn still needed from the pose the previous stage left, so the head makes up what the spine did
 * not cover and the eyes what the head did not. Chain and target are checked first, and bad values
 * leave all poses unchanged.
 */
#include "engine/animation/LookAtIKSolver.h"

#include "engine/animation/IKMath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Turn from forward towards the target, limited by the clamp weight and scaled by weight.
glm::quat ClampedTurn(const glm::vec3& forward, const glm::vec3& toTarget, float clamp, float weight) {
    const glm::vec3 f = IKMath::SafeNormalize(forward, glm::vec3(0, 0, 1));
    // A target at the bone itself gives no direction, so the forward is kept and the turn is the
    // identity.
    const glm::vec3 t = IKMath::SafeNormalize(toTarget, f);
    // Clamp 0 allows 180 degrees, 0.5 allows 90 and 1 allows none.
    const float maxAngle = (1.0f - IKMath::Clamp01(clamp)) * glm::pi<float>();
    const glm::vec3 limited = IKMath::RotateTowards(f, t, maxAngle);
    return IKMath::Weighted(IKMath::FromTo(f, limited), weight);
}

}  // namespace

void LookAtIKSolver::Solve(std::vector<IKBonePose>& chain, std::vector<IKBonePose>& eyes, const Settings& s) {
    if (chain.empty()) return;
    if (!IKMath::IsFinite(s.target)) return;
    for (const IKBonePose& b : chain) {
        if (!IKMath::IsFinite(b.position) || !IKMath::IsFinite(b.rotation)) return;
    }
    const float weight = IKMath::Clamp01(s.weight);
    if (weight <= 0.0f) return;

    const size_t headIndex = chain.size() - 1;
    const size_t spineCount = headIndex;
    // Saved before the spine moves the head, since the eyes need the head's whole change.
    const glm::quat headBefore = chain[headIndex].rotation;
    const glm::vec3 headPosBefore = chain[headIndex].position;

    // Reads the chain at each call, so it follows the turns made so far.
    auto headForward = [&]() { return chain[headIndex].rotation * s.axis; };

    // Spine: share the body part of the turn evenly between the spine bones.
    const float body = IKMath::Clamp01(s.bodyWeight) * weight;
    if (spineCount > 0 && body > 0.0f) {
        for (size_t i = 0; i < spineCount; ++i) {
            const glm::quat turn =
                ClampedTurn(headForward(), s.target - chain[headIndex].position, s.clampWeight, 1.0f);
            // The turn is measured afresh for each bone, so the divisor shrinks. With body 1 and
            // three bones the shares are 1/3, 1/2 and 1 of what remains, roughly a third of the
            // turn each.
            const float share = body / static_cast<float>(spineCount - i);
            IKBonePose::RotateInChain(chain, i, IKMath::Weighted(turn, share));
        }
    }

    const float head = IKMath::Clamp01(s.headWeight) * weight;
    if (head > 0.0f) {
        const glm::quat turn =
            ClampedTurn(headForward(), s.target - chain[headIndex].position, s.clampWeightHead, head);
        IKBonePose::RotateInChain(chain, headIndex, turn);
    }

    // Eyes ride along with the head's change, then turn on their own.
    const glm::quat headDelta = glm::normalize(chain[headIndex].rotation * glm::inverse(headBefore));
    const float eyesW = IKMath::Clamp01(s.eyesWeight) * weight;
    for (IKBonePose& eye : eyes) {
        // A bad eye is skipped alone, while a bad chain bone cancels the whole solve.
        if (!IKMath::IsFinite(eye.position) || !IKMath::IsFinite(eye.rotation)) continue;
        // Carries the eye's old offset from the head round to the head's new position.
        eye.position = chain[headIndex].position + headDelta * (eye.position - headPosBefore);
        eye.rotation = glm::normalize(headDelta * eye.rotation);
        if (eyesW > 0.0f) {
            const glm::quat turn =
                ClampedTurn(eye.rotation * s.axis, s.target - eye.position, s.clampWeightEyes, eyesW);
            eye.rotation = glm::normalize(turn * eye.rotation);
        }
    }
}

}  // namespace engine
