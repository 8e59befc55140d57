#pragma once

#include <string>
#include <vector>

#include "src/account/currency/IRefillBookkeeping.h"

namespace mx::standin {

// The refill bookkeeping until the refill timers exist: the balances it is told of are only recorded.
class StandinRefillBookkeeping : public IRefillBookkeeping {
public:
    void FuelValueChanged(const std::string& value) override { fuel.push_back(value); }
    void EnergyValueChanged(const std::string& value) override { energy.push_back(value); }

    std::vector<std::string> fuel;
    std::vector<std::string> energy;
};

}  // namespace mx::standin
