#pragma once

#include "src/levels/IAppliedBike.h"

namespace mx {

// The applied bike as the bike selection stores it: the preference "AppliedBike", "1975" when absent. A
// ghost's bike comes from the override table its dress-up filled, so an opponent without the key rides
// the first bike.
class AppliedBikePreference : public IAppliedBike {
public:
    std::string GetAppliedPref(bool isGhost) const override;
};

}  // namespace mx
