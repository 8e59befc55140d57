#pragma once
// A spring-damper drive of one joint axis: force = positionSpring * (target - x) + positionDamper *
// (targetVelocity - v), capped at maximumForce.
#include <limits>

namespace engine {

struct JointDrive {
    float positionSpring = 0.0f;
    float positionDamper = 0.0f;
    float maximumForce = std::numeric_limits<float>::max();
};

}  // namespace engine
