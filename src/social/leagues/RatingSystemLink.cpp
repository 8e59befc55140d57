/*
 * Passes both calls on to RatingSystem; the rank comes from its static getter, so no instance is
 * needed.
 */
#include "src/social/leagues/RatingSystemLink.h"

#include "src/social/leagues/RatingSystem.h"

namespace mx {

std::optional<int> RatingSystemLink::GetCurrentRank() const {
    return RatingSystem::GetCurrentRank();
}

void RatingSystemLink::CheckRatingTimer() {
    if (RatingSystem* rating = RatingSystem::Instance()) rating->CheckRatingTimer();
}

}  // namespace mx
