#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// A pulse: the uniform scale swings between 1 and 1 + lenght, a swing lasting t * lenght seconds each
// way (1.1 with a 1 s period by default).
class PinPong : public engine::MonoBehaviour {
public:
    PinPong() = default;
    PinPong(const PinPong&) = default;

    float t = 5.0f;
    float lenght = 0.1f;

    void Update() override;
};

}  // namespace mx
