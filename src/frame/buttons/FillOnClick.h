#pragma once

#include <array>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/buttons/ButtonTransitionEffect.h"

namespace mx {

// A ripple: a fill clipped to the button grows sideways from the touch point by FillSpeed units a
// frame while held, until both its edges lie more than OverreachUnits beyond the button's, and shrinks
// by the same step to nothing after release.
class FillOnClick : public ButtonTransitionEffect,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    FillOnClick() = default;
    FillOnClick(const FillOnClick&) = default;

    static constexpr float FillHeight = 200.0f;
    static constexpr float OverreachUnits = 150.0f;

    bool Holded = false;
    engine::Ref<engine::RectTransform> t_mask;  // the fill
    engine::Color FillColor = engine::Color::white();
    float FillSpeed = 20.0f;
    std::array<engine::Vector3, 4> v{};       // the button's world corners at the last press
    std::array<engine::Vector3, 4> v_mask{};  // the fill's world corners this frame
    engine::Ref<engine::RectTransform> t_rect;

    // Masks the button to its shape and makes the fill under it: the shape texture as its sprite, the
    // colour as its tint, the speed as its step.
    void Init(std::shared_ptr<engine::Texture2D> shape, engine::Color color, float speed) override;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Update() override;
};

}  // namespace mx
