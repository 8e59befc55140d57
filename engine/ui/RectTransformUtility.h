#pragma once

#include "engine/core/MathTypes.h"

#include <cstddef>

namespace engine {

class RectTransform;

// Screen and rectangle conversions. The UI is seen straight on, screen pixels being world
// units of overlay canvases: a screen point is a ray along +z through (x, y).
class RectTransformUtility {
public:
    // The point where the ray through `screenPoint` meets the rectangle's plane, in the
    // rectangle's local space (pivot at the origin). False when the plane is edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint);
    // Same, for code that passes the (absent) camera of an overlay canvas.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, std::nullptr_t,
                                                   Vector2& localPoint) {
        return ScreenPointToLocalPointInRectangle(rect, screenPoint, localPoint);
    }
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Vector3& world) { return Vector2(world); }
    // The screen-space centre of a rectangle (where a test taps it).
    static Vector2 ScreenCenter(const RectTransform* rect);
};

}  // namespace engine
