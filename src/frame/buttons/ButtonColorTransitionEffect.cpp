#include "src/frame/buttons/ButtonColorTransitionEffect.h"

#include "src/frame/QuorExt.h"

namespace mx {

void ButtonColorTransitionEffect::OnPointerDown(engine::PointerEventData&) {
    if (engine::Image* image = TargetImage.Get()) {
        QuorExt::SetAlpha(image, 1.0f);
        image->CrossFadeColor(PressedColor, FadeSeconds, true, true);
    }
    PDown.Invoke();
}

void ButtonColorTransitionEffect::OnPointerUp(engine::PointerEventData&) {
    if (engine::Image* image = TargetImage.Get()) image->CrossFadeColor(NormalColor, FadeSeconds, true, true);
    PUp.Invoke();
}

}  // namespace mx
