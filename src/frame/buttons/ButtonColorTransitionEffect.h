#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"

namespace mx {

// Tints an image while pressed: on pointer down the image turns opaque and fades to PressedColor, then
// PDown; on pointer up it fades back to NormalColor, then PUp. The fades last 0.1 s of unscaled time.
class ButtonColorTransitionEffect : public engine::MonoBehaviour,
                                    public engine::IPointerDownHandler,
                                    public engine::IPointerUpHandler {
public:
    ButtonColorTransitionEffect() = default;
    ButtonColorTransitionEffect(const ButtonColorTransitionEffect&) = default;

    static constexpr float FadeSeconds = 0.1f;

    engine::Event<> PDown;
    engine::Event<> PUp;
    engine::Color PressedColor = engine::Color::white();
    engine::Color NormalColor = engine::Color::white();
    engine::Ref<engine::Image> TargetImage;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace mx
