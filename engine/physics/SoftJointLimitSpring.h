#pragma once
// Makes a joint limit soft: past the limit a spring (and damper) pulls back instead of a hard stop.
// A spring of 0 keeps the limit hard.
namespace engine {

struct SoftJointLimitSpring {
    float spring = 0.0f;
    float damper = 0.0f;
};

}  // namespace engine
