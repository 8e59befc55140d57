#include "src/account/GameServiceQueries.h"

#include <cctype>

namespace mx {

std::string GameServiceQueries::Escape(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[u >> 4]);
            out.push_back(kHex[u & 0x0f]);
        }
    }
    return out;
}

std::string GameServiceQueries::Leaderboard(std::string_view trackId, int division, int timeRange, int boardType,
                                            int trackType) {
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
    return "?trackId=" + Escape(trackId) + "&division=" + std::to_string(division) + "&mode=" + std::to_string(mode) +
           "&playerId=0&vehicleId=" + Escape(vehicleId) + "&suddenTrackId=" + Escape(suddenTrackId);
}

}  // namespace mx
