#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/account/protocol/LeaderboardEntry.h"
#include "src/social/leaderboards/LeaderboardViewItem.h"

namespace mx {

// Fills a leaderboard's list from a reply: rows from the row template, the splitter template between the
// top ten and the rows around the player of an interrupted board. Shared by the track and trophy boards.
struct LeaderboardList {
    LeaderboardList() = delete;

    static void Clear(std::vector<engine::Ref<engine::GameObject>>& added);
    static void Fill(const std::vector<LeaderboardEntry>& board, std::optional<int> position, int sequenceType,
                     LeaderboardViewItem* rowMould, LeaderboardViewItem* splitterMould,
                     std::vector<engine::Ref<engine::GameObject>>& added);
};

}  // namespace mx
