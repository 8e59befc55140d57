#pragma once

#include "src/account/currency/ILowFuelEnergyPopup.h"

namespace mx::standin {

// The low-fuel popup until it exists: a log line and a count.
class StandinLowFuelEnergyPopup : public ILowFuelEnergyPopup {
public:
    void ShowLowFuelEnergy() override;

    int shows = 0;
};

}  // namespace mx::standin
