#pragma once

#include "src/replays/IAppliedBike.h"

namespace mx::standin {

// The applied bike as the bike selection stores it: the preference "AppliedBike", "1975" when absent;
// the ghost's from the override table.
class StandinAppliedBike : public IAppliedBike {
public:
    std::string GetAppliedPref(bool isGhost) const override;
};

}  // namespace mx::standin
