/*
 * Each pointer override runs the base slider first and then raises its own event, which carries no
 * arguments. State changes go to the shared tint, over graphics collected anew every time.
 */
#include "src/frame/buttons/MultiImageSlider.h"

#include "src/frame/buttons/StateTint.h"

namespace mx {

void MultiImageSlider::OnPointerDown(engine::PointerEventData& e) {
    engine::Slider::OnPointerDown(e);
    OnPointerDownEvent.Invoke();
}

void MultiImageSlider::OnDrag(engine::PointerEventData& e) {
    engine::Slider::OnDrag(e);
    OnDragEvent.Invoke();
}

void MultiImageSlider::OnPointerUp(engine::PointerEventData& e) {
    engine::Slider::OnPointerUp(e);
    OnPointerUpEvent.Invoke();
}

void MultiImageSlider::DoStateTransition(SelectionState state, bool instant) {
    StateTint::Apply(StateTint::ActiveGraphicsIn(*this), colors(), state, instant);
}

}  // namespace mx
