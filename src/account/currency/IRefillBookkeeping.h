#pragma once

#include <string>

namespace mx {

// The refill timers' bookkeeping that follows every fuel and energy balance change (it keeps the
// service's refill start and the stored refill target in step). Called synchronously inside the change,
// with the new balance as text. Registered in the service container by the refill timers.
class IRefillBookkeeping {
public:
    virtual ~IRefillBookkeeping() = default;
    virtual void FuelValueChanged(const std::string& value) = 0;
    virtual void EnergyValueChanged(const std::string& value) = 0;
};

}  // namespace mx
