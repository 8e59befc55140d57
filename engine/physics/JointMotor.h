#pragma once
// Hinge motor: reaches targetVelocity (degrees per second) with at most `force`.
namespace engine {

struct JointMotor {
    float targetVelocity = 0.0f;
    float force = 0.0f;
    bool freeSpin = false;
};

}  // namespace engine
