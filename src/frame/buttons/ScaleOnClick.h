#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/buttons/ButtonTransitionEffect.h"

namespace mx {

// The object grows toward 1 + ScaleFactor on every axis while held and back to 1 after release, by at
// most FillSpeed / 100 a frame.
class ScaleOnClick : public ButtonTransitionEffect,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    ScaleOnClick() = default;
    ScaleOnClick(const ScaleOnClick&) = default;

    bool Holded = false;
    float FillSpeed = 20.0f;
    float ScaleFactor = 0.2f;
    engine::Ref<engine::RectTransform> t_rect;

    using ButtonTransitionEffect::Init;
    void Init(float scaleFactor, float speed);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Update() override;
};

}  // namespace mx
