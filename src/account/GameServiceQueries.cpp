/*
 * Builds the query texts that the client appends directly to a path, which is why each one brings
 * its own "?".
 */
#include "src/account/GameServiceQueries.h"

#include "engine/web/UrlEscape.h"

namespace mx {

std::string GameServiceQueries::Escape(std::string_view value) {
    return engine::web::EscapeQueryValue(value);
}

std::string GameServiceQueries::Leaderboard(std::string_view trackId, int division, int timeRange, int boardType,
                                            int trackType) {
    // For track "Level 1", division 2, time range 0, board 1 and track type 0 this gives
    // "?trackId=Level%201&division=2&timeRange=0&boardType=1&trackType=0".
    return "?trackId=" + Escape(trackId) + "&division=" + std::to_string(division) +
           "&timeRange=" + std::to_string(timeRange) + "&boardType=" + std::to_string(boardType) +
           "&trackType=" + std::to_string(trackType);
}

std::string GameServiceQueries::TrophiesLeaderboard() {
    return "?boardType=0";
}

std::string GameServiceQueries::Ranking() {
    return "?withPrevious=1";
}

std::string GameServiceQueries::Replay(std::string_view trackId, int division, int mode, std::string_view vehicleId,
                                       std::string_view suddenTrackId) {
    // The three text values are escaped one by one, never the finished query, whose "&" and "="
    // must stay. An empty suddenTrackId still sends its key with nothing after it.
    return "?trackId=" + Escape(trackId) + "&division=" + std::to_string(division) + "&mode=" + std::to_string(mode) +
           "&playerId=0&vehicleId=" + Escape(vehicleId) + "&suddenTrackId=" + Escape(suddenTrackId);
}

}  // namespace mx
