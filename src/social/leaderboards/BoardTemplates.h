#pragma once

namespace mx {

// The templates of the track leaderboard, the trophy board and the news popup, where nothing else has one.
struct BoardTemplates {
    BoardTemplates() = delete;
    static void Register();
};

}  // namespace mx
