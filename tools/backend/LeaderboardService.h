#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/backend/Router.h"
#include "tools/backend/ServiceContext.h"
#include "tools/backend/WeeklyLeagues.h"

namespace backend {

// Track leaderboards per track, division and discipline, the trophy board and the weekly ranking.
// Query numbers: timeRange 0 all time, 1 today (UTC), 2 this league week; boardType 0 the world,
// 1 the asking player's country. Timed disciplines rank by time, FMX (trackType 1) by score. Each
// player counts with their best run. A player placed beyond the first 50 rows gets an interrupted
// board: the top ten, then the rows around the player numbered relative to them.
class LeaderboardService {
public:
    static constexpr std::size_t kPlainRows = 50;
    static constexpr std::size_t kTopRows = 10;
    static constexpr std::size_t kAroundRows = 5;

    explicit LeaderboardService(ServiceContext& ctx) : ctx_(ctx), leagues_(ctx) {}
    void Register(Router& router);

    // Builds the reply from rows already in rank order; `mine` is the asking player's row index.
    static nlohmann::ordered_json BoardReply(const std::vector<nlohmann::ordered_json>& rows,
                                             std::optional<std::size_t> mine);

private:
    void PostRun(RouteCall& call);
    void GetBoard(RouteCall& call);
    void GetTrophyBoard(RouteCall& call);
    void GetRanking(RouteCall& call);

    ServiceContext& ctx_;
    WeeklyLeagues leagues_;
};

}  // namespace backend
