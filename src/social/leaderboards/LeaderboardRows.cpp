/*
 * Works out what each line of a leaderboard says, without touching the interface: Layout walks the
 * reply and uses Number and Highlighted for each row.
 */
#include "src/social/leaderboards/LeaderboardRows.h"

#include <cmath>
#include <cstdio>

namespace mx {

// With the player at 250, a row of -2 after the top ten shows 248. A missing position counts as 0,
// which leaves the bare offset.
int LeaderboardRows::Number(const LeaderboardEntry& row, std::optional<int> position, bool interrupted,
                            std::size_t index) {
    if (interrupted && index >= static_cast<std::size_t>(kTopRows)) return row.position + position.value_or(0);
    return row.position;
}

bool LeaderboardRows::Highlighted(const LeaderboardEntry& row, std::optional<int> position, bool interrupted) {
    // Offset 0 from the player is the player.
    if (interrupted) return row.position == 0;
    return position && *position == row.position;
}

std::vector<LeaderboardRows::Line> LeaderboardRows::Layout(const std::vector<LeaderboardEntry>& board,
                                                           std::optional<int> position, bool interrupted) {
    std::vector<Line> lines;
    for (std::size_t i = 0; i < board.size(); ++i) {
        // Comes before the nickname test, so a splitter can be the last line; a board of ten rows
        // or fewer gets none.
        if (i == static_cast<std::size_t>(kTopRows) && interrupted) {
            Line splitter;
            splitter.splitter = true;
            // A position of 250 gives "POSITIONS: 215".
            splitter.splitterText = "POSITIONS: " + (position ? std::to_string(*position - 35) : std::string());
            lines.push_back(splitter);
        }
        if (!board[i].playerNickname) break;
        Line row;
        row.entry = i;
        row.number = Number(board[i], position, interrupted, i);
        row.highlighted = Highlighted(board[i], position, interrupted);
        lines.push_back(row);
    }
    return lines;
}

// Minutes are not split into hours: 3725.5 s starts with "62:05:50". Fractions are cut off, not
// rounded.
std::string LeaderboardRows::TimeScore(float time, int score) {
    const double t = time;
    const long long minutes = static_cast<long long>(std::floor(t / 60.0));
    const long long seconds = static_cast<long long>(std::floor(t)) % 60;
    const long long hundredths = static_cast<long long>(std::floor(t * 100.0)) % 100;
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld / %d", minutes, seconds, hundredths, score);
    return text;
}

}  // namespace mx
