#pragma once

#include <string>

namespace mx {

// The applied bike id (the bike selection owns it). With isGhost the ghost opponent's bike is read
// from the preference facade's override table instead of the player's own choice.
class IAppliedBike {
public:
    virtual ~IAppliedBike() = default;
    virtual std::string GetAppliedPref(bool isGhost) const = 0;
};

}  // namespace mx
