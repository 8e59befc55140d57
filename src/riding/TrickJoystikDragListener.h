#pragma once
// Hands the pointer's down, drag and up on the joystick's touch area (or its thumb) to the joystick.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace mx {

class TrickJoystik;

class TrickJoystikDragListener : public engine::MonoBehaviour,
                                 public engine::IPointerDownHandler,
                                 public engine::IDragHandler,
                                 public engine::IPointerUpHandler {
public:
    TrickJoystikDragListener() = default;
    TrickJoystikDragListener(const TrickJoystikDragListener&) = default;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    engine::Ref<TrickJoystik> joystick;
};

}  // namespace mx
