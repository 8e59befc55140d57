#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"

namespace engine {

// Clips its children to its rectangle: drawing (later) and pointer hits (now): a point
// outside the mask reaches nothing under it. showMaskGraphic false hides the mask's own image
// but it still catches pointers.
class Mask : public Behaviour {
public:
    Mask() = default;
    Mask(const Mask&) = default;

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void set_showMaskGraphic(bool v) { showMaskGraphic_ = v; }
    bool IsRaycastLocationValid(Vector2 screenPoint) const;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
