#include "src/riding/animation/GenericIK.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/IKMath.h"
#include "engine/core/QuaternionMath.h"

namespace mx {

namespace {

constexpr float kEpsilon = 1e-6f;

float AsinDegrees(float v) {
    // Rounding may put the ratio a hair outside -1..1, where asin has no value.
    return glm::degrees(std::asin(std::clamp(v, -1.0f, 1.0f)));
}

}  // namespace

GenericIK::Angles GenericIK::Solve(float a, float b, float d) {
    Angles out;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(d)) return out;
    // A bone of no length cannot bend the chain: leave it straight.
    if (a < kEpsilon || b < kEpsilon) return out;
    if (d < std::fabs(a - b) || d < kEpsilon) {
        out.mid = 180.0f;  // nearer than the chain can fold, or at the root: fully folded
        return out;
    }
    if (d > a + b) return out;  // out of reach: straight
    out.mid = AsinDegrees((a * a + b * b - d * d) / (2.0f * a * b)) + 90.0f;
    out.root = AsinDegrees((a * a + d * d - b * b) / (2.0f * a * d)) - 90.0f;
    return out;
}

void GenericIK::LateUpdate() {
    engine::Transform* root = Root.Get();
    engine::Transform* mid = Mid.Get();
    engine::Transform* end = End.Get();
    const engine::Transform* goal = EndIK.Get();
    const engine::Transform* hint = MidIK.Get();
    if (root == nullptr || mid == nullptr || end == nullptr || goal == nullptr || hint == nullptr) return;
    const float a = glm::distance(root->position(), mid->position());
    const float b = glm::distance(mid->position(), end->position());
    const float d = glm::distance(goal->position(), root->position());
    const engine::Vector3 forward = goal->position() - root->position();
    const engine::Vector3 up = hint->position() - root->position();
    if (glm::length(forward) > kEpsilon && glm::length(up) > kEpsilon) {
        const engine::Quaternion look = engine::QuaternionMath::LookRotation(forward, up);
        if (engine::IKMath::IsFinite(look)) RootToEndQuat = look;
    }
    const Angles angles = Solve(a, b, d);
    const engine::Vector3 midEuler = engine::QuaternionMath::EulerAngles(mid->localRotation());
    mid->set_localRotation(engine::QuaternionMath::Euler(midEuler.x, midEuler.y, angles.mid));
    RootToMidQuat = engine::QuaternionMath::Euler(0.0f, -270.0f, angles.root);
    root->set_rotation(glm::normalize(RootToEndQuat * RootToMidQuat));
    end->set_rotation(goal->rotation());
}

}  // namespace mx
