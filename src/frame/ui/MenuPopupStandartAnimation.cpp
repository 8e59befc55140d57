/*
 * Awake looks the rect up once and OnEnable reuses it, scaling from kScaleSmall to 1 on each
 * enable and doing nothing without a rect.
 */
#include "src/frame/ui/MenuPopupStandartAnimation.h"

#include "engine/ui/RectTransform.h"
#include "src/frame/QuorExt.h"
#include "src/frame/ui/BasePopup.h"

namespace mx {

void MenuPopupStandartAnimation::Awake() {
    _transform = GetComponent<engine::RectTransform>();
}

void MenuPopupStandartAnimation::OnEnable() {
    if (engine::RectTransform* rect = _transform.Get()) {
        QuorExt::AnimateShowPopupScale(rect, BasePopup::kScaleSmall, 1.0f, BasePopup::kScaleDuration);
    }
}

}  // namespace mx
