#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"

namespace engine {

// A rectangle clip without a graphic (scroll views use it as their viewport).
class RectMask2D : public Behaviour {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;
    bool IsRaycastLocationValid(Vector2 screenPoint) const;
};

}  // namespace engine
