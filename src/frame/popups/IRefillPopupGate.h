#pragma once
// The automatic popup gate's low-energy and low-fuel offers (muted while the start-game order runs).
namespace mx {

class IRefillPopupGate {
public:
    virtual ~IRefillPopupGate() = default;
    virtual void ShowEnergy() = 0;
    virtual void ShowFuel() = 0;
};

}  // namespace mx
