#pragma once

#include "engine/input/TouchPhase.h"

#include <glm/vec2.hpp>

namespace engine {

// One finger as seen during the current frame (screen pixels, origin bottom-left).
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.f};
    glm::vec2 rawPosition{0.f};
    glm::vec2 deltaPosition{0.f};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

}  // namespace engine
