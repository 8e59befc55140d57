/*
 * Passes each pointer event unchanged to the joystick that `joystick` refers to; when that
 * reference yields null the event is dropped without any effect.
 */
#include "src/riding/TrickJoystikDragListener.h"

#include "src/riding/TrickJoystik.h"

namespace mx {

void TrickJoystikDragListener::OnPointerDown(engine::PointerEventData& e) {
    if (TrickJoystik* j = joystick.Get()) j->OnPointerDown(e);
}

void TrickJoystikDragListener::OnDrag(engine::PointerEventData& e) {
    if (TrickJoystik* j = joystick.Get()) j->OnDrag(e);
}

void TrickJoystikDragListener::OnPointerUp(engine::PointerEventData& e) {
    if (TrickJoystik* j = joystick.Get()) j->OnPointerUp(e);
}

}  // namespace mx
