/*
 * Walks the effect table once at wake. For each row it finds the button, switches the toolkit's
 * transition off, adds the effect component and calls its Init with the row's values; a faulty row
 * is logged and the walk goes on.
 */
#include "src/frame/buttons/UIButtonsTransitionEffectHolder.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "src/frame/buttons/FillOnClick.h"
#include "src/frame/buttons/ScaleOnClick.h"

namespace mx {

void UIButtonsTransitionEffectHolder::Awake() {
    for (const ButtonTransitionContainer& row : ButtonTransitionContainers) {
        // Tested before the button, so a row with neither effect nor button gives no warning.
        if (row.TransitionEffect == TransitionEffects::None) continue;
        engine::Button* button = row.Button.Get();
        if (button == nullptr) {
            engine::Debug::LogWarning("Button effects: a row names no button; skipped");
            continue;
        }
        switch (row.TransitionEffect) {
            case TransitionEffects::FillOnClick:
                // Set inside the cases, not ahead of the switch, so that a button with an unknown
                // effect keeps the toolkit's transition.
                button->set_transition(engine::Selectable::Transition::None);
                button->gameObject()->AddComponent<FillOnClick>()->Init(row.Shape, row.TransitionColor, row.speed);
                break;
            case TransitionEffects::ScaleOnClick:
                button->set_transition(engine::Selectable::Transition::None);
                button->gameObject()->AddComponent<ScaleOnClick>()->Init(row.ScaleFactor, row.speed);
                break;
            default:
                // A bad table row is a content fault: it must not take the screen's other rows down.
                engine::Debug::LogError("Button effects: unknown effect " +
                                        std::to_string(static_cast<int>(row.TransitionEffect)) + " on " +
                                        button->gameObject()->name());
                break;
        }
    }
}

}  // namespace mx
