#pragma once

#include "src/account/profile/IRatingSystem.h"

namespace mx {

// What the profile asks of the leagues, answered by the run's rating keeper (made on first use).
class RatingSystemLink final : public IRatingSystem {
public:
    std::optional<int> GetCurrentRank() const override;
    void CheckRatingTimer() override;
};

}  // namespace mx
