#pragma once
// The popup raised when a fuel payment is refused: its refill button leads to the currency shop on the
// fuel tab, every close button closes it; it scales in and out like the other popups.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"

namespace mx {

class LowEnergyFuelPopup : public BasePopup, public IPopup<> {
public:
    engine::Ref<engine::Button> _refill;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    void Awake() override;
    void Show() override;
    void Close() override;

    // The template registered under PopupType::LowFuelEnergy: a panel with a refill and a close button.
    static engine::GameObject* BuildTemplate();
};

}  // namespace mx
