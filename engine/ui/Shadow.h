/*
 * Stores a shadow's colour, offset and alpha flag as plain values; the setters neither check them
 * nor notify anyone, and no drawing is done here.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"

namespace engine {

// A drop shadow of the graphic on the same object (drawing data).
class Shadow : public Behaviour {
public:
    Shadow() = default;
    Shadow(const Shadow&) = default;

    Color effectColor() const { return effectColor_; }
    void set_effectColor(Color c) { effectColor_ = c; }
    Vector2 effectDistance() const { return effectDistance_; }
    void set_effectDistance(Vector2 d) { effectDistance_ = d; }
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void set_useGraphicAlpha(bool v) { useGraphicAlpha_ = v; }

private:
    // Black at half opacity until set.
    Color effectColor_{0.f, 0.f, 0.f, 0.5f};
    // One unit towards positive x and negative y.
    Vector2 effectDistance_{1.f, -1.f};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
