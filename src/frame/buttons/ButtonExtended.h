#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace mx {

// A button with the game's press feedback: AdditionalGraphic turns opaque and fades to PressedColor
// on pointer down and to NormalColor on pointer up (0.1 s, unscaled); the state tints go to
// AdditionalGraphics, never to the toolkit's own target graphic. Held controls read IsPressed.
class ButtonExtended : public engine::Button {
public:
    ButtonExtended() = default;
    ButtonExtended(const ButtonExtended&) = default;

    static constexpr float FadeSeconds = 0.1f;

    engine::Color PressedColor = engine::Color::white();
    engine::Color NormalColor = engine::Color::white();
    engine::Ref<engine::Image> AdditionalGraphic;
    std::vector<engine::Ref<engine::Graphic>> AdditionalGraphics;

    bool IsPressed() const { return engine::Button::IsPressed(); }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};

}  // namespace mx
