#pragma once
// Opens the low-fuel popup (not kept for reuse) on the popup manager when a fuel payment is refused.
#include "src/account/currency/ILowFuelEnergyPopup.h"

namespace mx {

class LowEnergyFuelPopupOpener final : public ILowFuelEnergyPopup {
public:
    void ShowLowFuelEnergy() override;
};

}  // namespace mx
