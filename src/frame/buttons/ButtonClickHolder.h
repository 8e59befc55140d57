#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace mx {

// Raises PDown on pointer down and PUp on pointer up (a held control, such as a slider's knob).
class ButtonClickHolder : public engine::MonoBehaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    ButtonClickHolder() = default;
    ButtonClickHolder(const ButtonClickHolder&) = default;

    engine::Event<> PDown;
    engine::Event<> PUp;

    void Init() {}

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace mx
