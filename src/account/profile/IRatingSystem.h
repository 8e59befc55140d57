#pragma once

#include <optional>

namespace mx {

// What the profile needs of the weekly leagues: the player's current rank for the profile facade and
// the timer check after a login sync. Registered in the service container by the leagues.
class IRatingSystem {
public:
    virtual ~IRatingSystem() = default;
    virtual std::optional<int> GetCurrentRank() const = 0;
    virtual void CheckRatingTimer() = 0;
};

}  // namespace mx
