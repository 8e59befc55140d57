#include "src/account/economy/ui/RefillEnergyButtonSetup.h"

#include "src/account/economy/EnergyController.h"
#include "src/account/economy/ITopPanelAnimator.h"

namespace mx {

void RefillEnergyButtonSetup::Start() {
    // Bound to this component: once it is gone the bar's later showings skip it.
    if (_panelAnimator)
        _panelAnimator->OnShow().Add(engine::Delegate<void()>::Lambda(this, [this] { _isClicked = false; }));
    if (engine::Button* button = _refillByGemsButton.Get()) button->onClick.Add(this, &RefillEnergyButtonSetup::Refill);
}

void RefillEnergyButtonSetup::Refill() {
    if (_isClicked) return;
    _isClicked = true;
    EnergyController* controller = _energyController.Get();
    if (controller == nullptr) controller = EnergyController::Instance();
    if (controller) controller->RefillEnergyByGems();
    if (_panelAnimator) _panelAnimator->Hide();
}

}  // namespace mx
