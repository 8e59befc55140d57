#pragma once

#include <string>
#include <string_view>

namespace mx {

// The query texts of the game service's GET calls, each starting with "?". Numbers are written in
// decimal. Text values are percent-encoded (bytes other than letters, digits and "-._~"), so a level
// or bike name can neither break the address nor add a parameter; plain names are sent unchanged.
class GameServiceQueries {
public:
    GameServiceQueries() = delete;

    // "?trackId=" id "&division=" n "&timeRange=" n "&boardType=" n "&trackType=" n
    static std::string Leaderboard(std::string_view trackId, int division, int timeRange, int boardType, int trackType);
    // "?boardType=0", whatever the view shows.
    static std::string TrophiesLeaderboard();
    // "?withPrevious=1" on every call.
    static std::string Ranking();
    // "?trackId=" level "&division=" n "&mode=" n "&playerId=0&vehicleId=" bike "&suddenTrackId=" level
    static std::string Replay(std::string_view trackId, int division, int mode, std::string_view vehicleId,
                              std::string_view suddenTrackId);

    static std::string Escape(std::string_view value);
};

}  // namespace mx
