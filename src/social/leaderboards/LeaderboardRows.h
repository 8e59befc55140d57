#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/account/protocol/LeaderboardEntry.h"

namespace mx {

// What a leaderboard reply shows, row by row. An interrupted board (sequence type 1) holds the top ten,
// then rows around the player whose positions are offsets from the player's own; a splitter goes
// between the two parts.
struct LeaderboardRows {
    LeaderboardRows() = delete;

    static constexpr int kTopRows = 10;

    struct Line {
        bool splitter = false;
        std::string splitterText;  // "POSITIONS: " and the number, for a splitter
        std::size_t entry = 0;     // the reply row, for a row
        int number = 0;            // the position shown
        bool highlighted = false;  // the player's own row
    };

    // The lines of a reply, in order; rows after one without a nickname are dropped (as the view stops).
    static std::vector<Line> Layout(const std::vector<LeaderboardEntry>& board, std::optional<int> position,
                                    bool interrupted);
    // The position a row shows.
    static int Number(const LeaderboardEntry& row, std::optional<int> position, bool interrupted, std::size_t index);
    // Whether a row is the player's.
    static bool Highlighted(const LeaderboardEntry& row, std::optional<int> position, bool interrupted);
    // "mm:ss:hh / score" of a race time in seconds (75.456 s and 1200 points: "01:15:45 / 1200").
    static std::string TimeScore(float time, int score);
};

}  // namespace mx
