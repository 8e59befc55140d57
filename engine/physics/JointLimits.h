#pragma once
// Hinge angle limits in degrees.
namespace engine {

struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
    float bounciness = 0.0f;
    float bounceMinVelocity = 0.2f;
    float contactDistance = 0.0f;
};

}  // namespace engine
