#pragma once
// The race scene's 360 lock panel, its recoloured graphics and the 360 button, as the energy
// controller drives them.
namespace mx {

class IEnergyView {
public:
    virtual ~IEnergyView() = default;
    // Lock panel shown exactly when not enough; graphics take the active or inactive colour (own alpha
    // kept); the 360 button rereads IsEnough.
    virtual void CheckEnoughtAndUpdateViewInputs(bool enought) = 0;
};

}  // namespace mx
