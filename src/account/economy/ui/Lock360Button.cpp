/*
 * Registers itself as the scene's instance and sets the button's state in UpdateActive. Nothing
 * here watches the energy or the unlocked flag, so UpdateActive must be called after either
 * changes.
 */
#include "src/account/economy/ui/Lock360Button.h"

#include "src/account/economy/EnergyController.h"

namespace mx {

void Lock360Button::Awake() {
    _instance = this;
    UpdateActive();
}

void Lock360Button::OnDestroy() {
    // Leaves the reference alone if another button has registered since.
    if (_instance.Get() == this) _instance.Reset();
}

void Lock360Button::UpdateActive() {
    engine::Button* button = _button.Get();
    if (button == nullptr) return;
    EnergyController* energy = EnergyController::Instance();
    const bool usable = unlocked && energy != nullptr && energy->IsEnough();
    button->set_interactable(usable);
    if (engine::Graphic* graphic = button->targetGraphic()) {
        graphic->set_color(usable ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1));
    }
}

}  // namespace mx
