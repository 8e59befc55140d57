#include "src/frame/buttons/ButtonClickHolder.h"

namespace mx {

void ButtonClickHolder::OnPointerDown(engine::PointerEventData&) {
    PDown.Invoke();
}

void ButtonClickHolder::OnPointerUp(engine::PointerEventData&) {
    PUp.Invoke();
}

}  // namespace mx
