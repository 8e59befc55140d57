#pragma once
// A pointer-down hook a step adds to a control's object: raises Pressed on each press.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace mx {

class TutorialPointerDown : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    TutorialPointerDown() = default;
    TutorialPointerDown(const TutorialPointerDown&) = default;

    engine::Event<> Pressed;
    void OnPointerDown(engine::PointerEventData&) override { Pressed.Invoke(); }
};

}  // namespace mx
