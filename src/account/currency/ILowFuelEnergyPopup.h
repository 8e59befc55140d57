#pragma once

namespace mx {

// Opens the low-fuel popup (PopupType::LowFuelEnergy, not kept for reuse) after a refused fuel
// payment. Registered in the service container by the energy controller's side.
class ILowFuelEnergyPopup {
public:
    virtual ~ILowFuelEnergyPopup() = default;
    virtual void ShowLowFuelEnergy() = 0;
};

}  // namespace mx
