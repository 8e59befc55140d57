/*
 * Fades a set of graphics to the colour of one selection state. ActiveGraphicsIn gathers the set
 * from a component's hierarchy, and the caller passes it to Apply with its own colour block.
 */
#include "src/frame/buttons/StateTint.h"

#include "engine/core/GameObject.h"

namespace mx {

void StateTint::Apply(const std::vector<engine::Graphic*>& graphics, const engine::ColorBlock& colors,
                      engine::Selectable::SelectionState state, bool instant) {
    using State = engine::Selectable::SelectionState;
    // The switch has no default, so a state outside its cases keeps this white.
    engine::Color color = engine::Color::white();
    switch (state) {
        case State::Normal:
            color = colors.normalColor;
            break;
        case State::Highlighted:
            color = colors.highlightedColor;
            break;
        case State::Pressed:
            color = colors.pressedColor;
            break;
        case State::Selected:
            color = colors.selectedColor;
            break;
        case State::Disabled:
            color = colors.disabledColor;
            break;
    }
    const float duration = instant ? 0.0f : colors.fadeDuration;
    for (engine::Graphic* graphic : graphics) {
        // Null entries are passed over, so a list may have gaps.
        if (graphic != nullptr) graphic->CrossFadeColor(color, duration, true, true);
    }
}

std::vector<engine::Graphic*> StateTint::ActiveGraphicsIn(engine::Component& owner) {
    std::vector<engine::Graphic*> graphics;
    for (engine::Graphic* graphic : owner.GetComponentsInChildren<engine::Graphic>(false)) {
        // A graphic that is switched off is left out and gets no fade from this change.
        if (graphic->isActiveAndEnabled()) graphics.push_back(graphic);
    }
    return graphics;
}

}  // namespace mx
