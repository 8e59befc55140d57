#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Where a sprite sits on its texture: rect in pixels from the bottom-left corner, pivot
// as a fraction of the rect, border (left, bottom, right, top) in pixels for sliced UI.
struct SpriteFrame {
    glm::vec4 rect{0.0f};  // x, y, width, height
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    glm::vec4 border{0.0f};
};

}  // namespace engine
