#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "tools/backend/ServiceContext.h"
#include "tools/backend/Transaction.h"

namespace backend {

// Weekly ranking in groups per league. A league week starts on Monday 00:00 UTC. A player joins a
// group of their league the first time they gain rating or ask for the ranking in a week. When a week
// is over its groups are settled once, for every member at the same time: the top quarter (at least
// one player with rating above 0) moves up a league, the bottom quarter moves down, and every member
// is paid the salary of the league they played in, straight into their coins.
class WeeklyLeagues {
public:
    static constexpr std::int64_t kWeekMs = 7LL * 24 * 3600 * 1000;
    static constexpr std::int64_t kEpochMs = 4LL * 24 * 3600 * 1000;  // Monday 1970-01-05
    static constexpr int kTopLeague = 9;

    explicit WeeklyLeagues(ServiceContext& ctx) : ctx_(ctx) {}

    static std::int64_t WeekOf(std::int64_t now_ms);
    static std::int64_t WeekStartMs(std::int64_t week);

    void AddRating(Transaction& tx, std::int64_t player, std::int64_t delta) const;
    // The reply of GET "/ranking".
    nlohmann::ordered_json RankData(Transaction& tx, std::int64_t player, bool with_previous) const;

private:
    struct Entry {
        std::int64_t league = 0;
        std::int64_t group = 0;
    };
    void SettleDue(Transaction& tx, std::int64_t week) const;
    void Settle(Transaction& tx, std::int64_t group, std::int64_t league) const;
    Entry Ensure(Transaction& tx, std::int64_t player, std::int64_t week) const;
    nlohmann::ordered_json Board(Transaction& tx, std::int64_t group, bool settled, std::int64_t player,
                                 std::int64_t& position) const;

    ServiceContext& ctx_;
};

}  // namespace backend
