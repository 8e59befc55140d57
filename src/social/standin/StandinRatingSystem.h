#pragma once

#include "src/account/profile/IRatingSystem.h"

namespace mx::standin {

// Until the weekly leagues exist: no rank, and a timer check that only counts.
class StandinRatingSystem : public IRatingSystem {
public:
    std::optional<int> GetCurrentRank() const override { return std::nullopt; }
    void CheckRatingTimer() override { ++timerChecks; }

    int timerChecks = 0;
};

}  // namespace mx::standin
