#pragma once
// The offer bar's button: buys the full energy refill once per showing of the bar, then hides it.
#include "engine/core/Delegate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace mx {

class EnergyController;
class ITopPanelAnimator;

class RefillEnergyButtonSetup : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> _refillByGemsButton;
    ITopPanelAnimator* _panelAnimator = nullptr;
    // The race's controller when empty.
    engine::Ref<EnergyController> _energyController;
    bool _isClicked = false;

    void Start() override;
    void Refill();
};

}  // namespace mx
