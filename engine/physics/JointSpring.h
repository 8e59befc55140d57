#pragma once
// The hinge spring: pulls the hinge angle toward targetPosition (degrees).
namespace engine {

struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
};

}  // namespace engine
