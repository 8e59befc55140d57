#include "src/frame/buttons/ButtonExtended.h"

#include "src/frame/QuorExt.h"
#include "src/frame/buttons/StateTint.h"

namespace mx {

void ButtonExtended::OnPointerDown(engine::PointerEventData& e) {
    engine::Button::OnPointerDown(e);
    if (engine::Image* image = AdditionalGraphic.Get()) {
        QuorExt::SetAlpha(image, 1.0f);
        image->CrossFadeColor(PressedColor, FadeSeconds, true, true);
    }
}

void ButtonExtended::OnPointerUp(engine::PointerEventData& e) {
    engine::Button::OnPointerUp(e);
    if (engine::Image* image = AdditionalGraphic.Get()) image->CrossFadeColor(NormalColor, FadeSeconds, true, true);
}

void ButtonExtended::DoStateTransition(SelectionState state, bool instant) {
    std::vector<engine::Graphic*> graphics;
    graphics.reserve(AdditionalGraphics.size());
    for (const auto& graphic : AdditionalGraphics) graphics.push_back(graphic.Get());
    StateTint::Apply(graphics, colors(), state, instant);
}

}  // namespace mx
