#pragma once
// A joint limit: distance (linear) or angle in degrees (angular).
namespace engine {

struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;
};

}  // namespace engine
