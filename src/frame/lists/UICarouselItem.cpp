/*
 * Applies a carousel item's fade, active mark and press tint, skipping each image or group that is
 * not set.
 */
#include "src/frame/lists/UICarouselItem.h"

namespace mx {

void UICarouselItem::Awake() {
    // Groups already listed are kept; the object's own group is just the fallback, so a second
    // Awake adds no duplicate.
    if (!_canvasGroups.empty()) return;
    if (auto* own = GetComponent<engine::CanvasGroup>()) _canvasGroups.emplace_back(own);
}

void UICarouselItem::SetAlpha(float alpha) {
    for (const auto& group : _canvasGroups) {
        if (group) group->set_alpha(alpha);
    }
}

void UICarouselItem::SetInteractable(bool active) {
    if (ActiveImage) ActiveImage->CrossFadeAlpha(active ? 1.0f : 0.0f, ActiveFadeSeconds, true);
}

void UICarouselItem::OnPress() {
    if (ItemImage) ItemImage->set_color(PressedColor);
}

void UICarouselItem::OnRelease() {
    if (ItemImage) ItemImage->set_color(DefaultColor);
}

}  // namespace mx
