#pragma once
// How Rigidbody::AddForce and friends interpret their vector.
namespace engine {

enum class ForceMode {
    Force = 0,           // continuous, uses mass (N)
    Impulse = 1,         // instant, uses mass (N*s)
    VelocityChange = 2,  // instant, ignores mass (m/s)
    Acceleration = 5,    // continuous, ignores mass (m/s^2)
};

}  // namespace engine
