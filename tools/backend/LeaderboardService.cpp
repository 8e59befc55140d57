/*
 * Takes in runs and answers the track boards, the trophy board and the weekly ranking. PostRun
 * keeps a player's best run of the day in the runs table, and GetBoard later picks a player's best
 * from those rows. GetBoard and GetTrophyBoard share one path: a query yields rows in rank order,
 * Entry shapes a row, the asking player's index is noted, and BoardReply numbers and trims the
 * list. GetRanking leaves its work to WeeklyLeagues. Replies go out after the database call has
 * returned, so a throw inside it leaves no success reply.
 */
#include "tools/backend/LeaderboardService.h"

#include "tools/backend/HttpError.h"
#include "tools/backend/JsonBody.h"
#include "tools/backend/ProfileService.h"

namespace backend {
namespace {

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
// The one trackType ranked by score. PostRun and GetBoard must test it alike, or the run kept for
// a day would not be the one the board ranks highest.
constexpr std::int64_t kFmx = 1;

// `first` is the nickname's column; Instagram, country and city must follow it in that order.
// GetBoard passes 4 and so reads columns 4 to 7, GetTrophyBoard passes 1 and reads 1 to 4. Adding
// a column to either query before these shifts the number.
nlohmann::ordered_json Entry(std::int64_t track_type, const std::string& track_id, std::int64_t division,
                             std::int64_t score, double time, std::int64_t dt, const DbRow& row, std::size_t first,
                             std::int64_t player, std::int64_t trophies) {
    nlohmann::ordered_json e;
    e["trackType"] = track_type;
    e["trackId"] = track_id;
    e["division"] = division;
    e["score"] = score;
    e["time"] = time;
    e["dt"] = dt;
    e["playerNickname"] = ProfileService::Nickname(row, first, player);
    e["playerInstagram"] = row.Text(first + 1);
    // Overwritten by BoardReply in its copy. Setting it here fixes its place among the fields,
    // since ordered_json keeps insertion order.
    e["position"] = 0;
    e["trophies"] = trophies;
    e["country"] = row.Text(first + 2);
    e["city"] = row.Text(first + 3);
    return e;
}

}  // namespace

// The callbacks capture `this`, so the service must outlive the router's use of them. The trophy
// board alone admits a request without a player.
void LeaderboardService::Register(Router& router) {
    router.Add("POST", "/leaderboard", AuthMode::Required, [this](RouteCall& c) { PostRun(c); });
    router.Add("GET", "/leaderboard", AuthMode::Required, [this](RouteCall& c) { GetBoard(c); });
    router.Add("GET", "/leaderboard/trophies", AuthMode::Optional, [this](RouteCall& c) { GetTrophyBoard(c); });
    router.Add("GET", "/ranking", AuthMode::Required, [this](RouteCall& c) { GetRanking(c); });
}

nlohmann::ordered_json LeaderboardService::BoardReply(const std::vector<nlohmann::ordered_json>& rows,
                                                      std::optional<std::size_t> mine) {
    nlohmann::ordered_json reply;
    auto board = nlohmann::ordered_json::array();
    // `mine` counts from 0: index 49 is place 50 and still gets the plain board, index 50 is place
    // 51 and gets the interrupted one.
    const bool interrupted = mine && *mine >= kPlainRows;
    if (!interrupted) {
        for (std::size_t i = 0; i < rows.size() && i < kPlainRows; ++i) {
            auto e = rows[i];
            e["position"] = static_cast<std::int64_t>(i + 1);
            board.push_back(std::move(e));
        }
    } else {
        // No size check is needed: `mine` must be an index into `rows`, so at least 51 rows exist
        // here.
        for (std::size_t i = 0; i < kTopRows; ++i) {
            auto e = rows[i];
            e["position"] = static_cast<std::int64_t>(i + 1);
            board.push_back(std::move(e));
        }
        // Cannot underflow or repeat a top row, as `mine` is at least 50 and the window starts at
        // 45 or later. With `mine` 60 and 63 rows it runs from 55 up to but not including 63, cut
        // short by the end of the list.
        const std::size_t from = *mine - kAroundRows;
        const std::size_t to = std::min(rows.size(), *mine + kAroundRows + 1);
        for (std::size_t i = from; i < to; ++i) {
            auto e = rows[i];
            // Signed arithmetic, as rows ahead of the player get negative numbers: with `mine` 60,
            // row 55 becomes -5, the player 0 and row 62 becomes 2.
            e["position"] = static_cast<std::int64_t>(i) - static_cast<std::int64_t>(*mine);
            board.push_back(std::move(e));
        }
    }
    // The absolute place counted from 1, even on an interrupted board where the player's own row
    // says 0; null when the player has no row.
    reply["position"] =
        mine ? nlohmann::ordered_json(static_cast<std::int64_t>(*mine + 1)) : nlohmann::ordered_json(nullptr);
    reply["board"] = std::move(board);
    reply["boardSequenceType"] = interrupted ? 1 : 0;
    return reply;
}

void LeaderboardService::PostRun(RouteCall& call) {
    // The body is checked in full before the write. The reply is a success even when the run does
    // not beat the stored one and the table stays as it was.
    const std::int64_t player = call.PlayerId();
    const auto body = call.Body();
    const std::int64_t track_type = JsonBody::Int(body, "trackType", 0, 3);
    const std::string track_id = JsonBody::Text(body, "trackId", 128, true);
    const std::int64_t division = JsonBody::Int(body, "division", 0, 1000);
    const std::int64_t score = JsonBody::Int(body, "score", -1'000'000'000, 1'000'000'000);
    const double time = JsonBody::Real(body, "time", 0.0, 1.0e6);
    if (track_id.empty()) throw HttpError(400, "trackId is empty");
    const std::int64_t now = ctx_.clock.NowMs();
    const std::int64_t day = now / kDayMs;
    // One row per player, board and day, holding that day's best run: all-time and daily boards
    // both read from it and the table grows by days, not by runs.
    const char* sql =
        track_type == kFmx
            ? "INSERT INTO runs(player_id, track_type, track_id, division, day, score, time, dt) "
              "VALUES(?,?,?,?,?,?,?,?) "
              "ON CONFLICT(player_id, track_type, track_id, division, day) DO UPDATE SET "
              "score=excluded.score, time=excluded.time, dt=excluded.dt "
              "WHERE excluded.score > runs.score OR (excluded.score = runs.score AND excluded.time < runs.time)"
            : "INSERT INTO runs(player_id, track_type, track_id, division, day, score, time, dt) "
              "VALUES(?,?,?,?,?,?,?,?) "
              "ON CONFLICT(player_id, track_type, track_id, division, day) DO UPDATE SET "
              "score=excluded.score, time=excluded.time, dt=excluded.dt "
              "WHERE excluded.time < runs.time OR (excluded.time = runs.time AND excluded.score > runs.score)";
    // The WHERE of the upsert decides whether a second run of the day replaces the first. For FMX,
    // 900 points in 55 s replaces 900 in 60 s; an exact tie changes nothing, so the earlier dt
    // stays and wins the later tie-break.
    ctx_.Db().Write([&](Transaction& tx) {
        tx.Exec(sql, {player, track_type, track_id, division, day, score, time, now});
    });
    call.Json(200, {{"success", true}});
}

void LeaderboardService::GetBoard(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    const std::string track_id = call.TextParam("trackId", 128, true);
    const std::int64_t division = call.IntParam("division", 0, 1000);
    const std::int64_t time_range = call.IntParam("timeRange", 0, 2, 0);
    const std::int64_t board_type = call.IntParam("boardType", 0, 1, 0);
    const std::int64_t track_type = call.IntParam("trackType", 0, 3, 0);
    const std::int64_t now = ctx_.clock.NowMs();
    std::int64_t since = 0;
    // Integer division drops the time of day: 1,700,000,000,000 gives day 19675, which starts at
    // 1,699,920,000,000.
    if (time_range == 1) since = (now / kDayMs) * kDayMs;
    if (time_range == 2) since = WeeklyLeagues::WeekStartMs(WeeklyLeagues::WeekOf(now));
    // Used twice in the query, to pick a player's best run and to rank the players, so both follow
    // one rule. It must agree with the WHERE in PostRun.
    const char* order = track_type == kFmx ? "score DESC, time ASC, dt ASC" : "time ASC, score DESC, dt ASC";
    // ROW_NUMBER gives 1 to a player's best run within the chosen time range, and rn=1 keeps just
    // that one. Null and empty countries compare equal, so a player without a country sees others
    // without one. There is no LIMIT, because the asking player's place is counted over the whole
    // ranking.
    const std::string sql =
        std::string(
            "SELECT r.player_id, r.score, r.time, r.dt, p.nickname, p.instagram, p.country, p.city, "
            "(SELECT COALESCE(SUM(t.trophies), 0) FROM trophies t WHERE t.player_id=r.player_id) "
            "FROM (SELECT player_id, score, time, dt, ROW_NUMBER() OVER (PARTITION BY player_id ORDER BY ") +
        order +
        ") AS rn FROM runs WHERE track_id=? AND division=? AND track_type=? AND dt>=?) r "
        "JOIN players p ON p.id=r.player_id "
        "WHERE r.rn=1 AND (?=0 OR COALESCE(p.country, '')=(SELECT COALESCE(country, '') FROM players WHERE id=?)) "
        "ORDER BY " +
        order + ", r.player_id";
    nlohmann::ordered_json reply;
    ctx_.Db().Read([&](Transaction& tx) {
        std::vector<nlohmann::ordered_json> rows;
        std::optional<std::size_t> mine;
        for (const auto& row : tx.Query(sql, {track_id, division, track_type, since, board_type, player})) {
            // Taken before the push, so the size is the index this row is about to get.
            if (row.Int(0) == player) mine = rows.size();
            rows.push_back(Entry(track_type, track_id, division, row.Int(1), row.Real(2), row.Int(3), row, 4,
                                 row.Int(0), row.Int(8)));
        }
        reply = BoardReply(rows, mine);
    });
    call.Json(200, reply);
}

void LeaderboardService::GetTrophyBoard(RouteCall& call) {
    const auto player = call.player();
    const std::int64_t board_type = call.IntParam("boardType", 0, 1, 0);
    // Authentication is optional on this route, so the country board has to ask for the player
    // itself; the world board works without one.
    if (board_type == 1 && !player) throw HttpError(401, "a country board needs the player");
    // The LEFT JOIN keeps players without trophies, with a total of 0, and the id settles equal
    // totals so the order is stable.
    const char* sql =
        "SELECT p.id, p.nickname, p.instagram, p.country, p.city, COALESCE(SUM(t.trophies), 0) AS total "
        "FROM players p LEFT JOIN trophies t ON t.player_id=p.id "
        "WHERE ?=0 OR COALESCE(p.country, '')=(SELECT COALESCE(country, '') FROM players WHERE id=?) "
        "GROUP BY p.id ORDER BY total DESC, p.id ASC";
    nlohmann::ordered_json reply;
    ctx_.Db().Read([&](Transaction& tx) {
        std::vector<nlohmann::ordered_json> rows;
        std::optional<std::size_t> mine;
        // The 0 for an absent player has no effect: that case gets here just with boardType 0,
        // where the first half of the WHERE already holds.
        for (const auto& row : tx.Query(sql, {board_type, player.value_or(0)})) {
            if (player && row.Int(0) == *player) mine = rows.size();
            rows.push_back(Entry(0, "", 0, 0, 0.0, 0, row, 1, row.Int(0), row.Int(5)));
        }
        reply = BoardReply(rows, mine);
    });
    call.Json(200, reply);
}

void LeaderboardService::GetRanking(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    const bool with_previous = call.IntParam("withPrevious", 0, 1, 0) == 1;
    nlohmann::ordered_json reply;
    // A write: the first look of a week joins the player to a group and may settle last week.
    ctx_.Db().Write([&](Transaction& tx) { reply = leagues_.RankData(tx, player, with_previous); });
    call.Json(200, reply);
}

}  // namespace backend
