/*
 * Decides whether a screen point may reach what lies under the mask; a disabled mask or an object
 * without a RectTransform blocks nothing.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const {
    if (!enabled()) return true;
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint);
}

}  // namespace engine
