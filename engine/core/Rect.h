/*
 * Describes a 2D box by its corner and size, and derives edges, centre and hit tests from them on
 * demand.
 */
#pragma once
#include "engine/core/MathTypes.h"

namespace engine {

// Axis-aligned 2D rectangle, (x, y) is the minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The far edges are excluded, so a point on the border of two adjoining rectangles belongs to
    // one: with x = 0 and width = 10, 0 is inside and 10 is not.
    bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Rectangles that merely touch do not overlap.
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    bool operator==(const Rect& o) const = default;
};

}  // namespace engine
