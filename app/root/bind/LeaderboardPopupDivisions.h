#pragma once

#include <memory>

#include "src/levels/IDivisionLeaderboard.h"

namespace mx::root {

// A division card's leaders button opens the social code's leaderboard popup for the division, not
// kept for reuse.
class LeaderboardPopupDivisions final : public IDivisionLeaderboard {
public:
    void Show(const std::shared_ptr<Division>& division) override;
};

}  // namespace mx::root
