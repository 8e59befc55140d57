#pragma once
#include "engine/core/MathTypes.h"
#include "engine/core/Rect.h"

namespace engine {

// Where a sprite sits on its texture: rect in pixels from the bottom-left corner, pivot
// as a fraction of the rect, border (left, bottom, right, top) in pixels for sliced UI.
struct SpriteFrame {
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector4 border{0.0f};
};

}  // namespace engine
