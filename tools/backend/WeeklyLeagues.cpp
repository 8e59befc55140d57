/*
 * Places players in weekly league groups, settles finished weeks and builds the ranking reply.
 * Settling has no timer here: it happens when Ensure finds no row for a player in the week asked
 * for, before that player's league is read. AddRating and RankData both go through Ensure, so even
 * a ranking request can write and needs a write transaction. Board then lists a group by live
 * rating, or by stored position once it is settled.
 */
#include "tools/backend/WeeklyLeagues.h"

#include <algorithm>

#include "tools/backend/ProfileService.h"

namespace backend {

// Rounds down before the epoch too, where plain division would round toward zero: 1 ms before it
// gives -kWeekMs / kWeekMs = -1, not 0.
std::int64_t WeeklyLeagues::WeekOf(std::int64_t now_ms) {
    const std::int64_t since = now_ms - kEpochMs;
    return since >= 0 ? since / kWeekMs : (since - kWeekMs + 1) / kWeekMs;
}

std::int64_t WeeklyLeagues::WeekStartMs(std::int64_t week) {
    return kEpochMs + week * kWeekMs;
}

// Groups of the given week stay open, and settled=0 passes over those already paid, so a repeated
// call does not pay a salary twice.
void WeeklyLeagues::SettleDue(Transaction& tx, std::int64_t week) const {
    for (const auto& g : tx.Query("SELECT id, league FROM week_groups WHERE settled=0 AND week<? ORDER BY id", {week}))
        Settle(tx, g.Int(0), g.Int(1));
}

void WeeklyLeagues::Settle(Transaction& tx, std::int64_t group, std::int64_t league) const {
    // The player id breaks rating ties, so positions are the same however the rows are stored;
    // Board uses the same order for live groups.
    const auto members =
        tx.Query("SELECT player_id, rating FROM weekly WHERE group_id=? ORDER BY rating DESC, player_id ASC", {group});
    const std::int64_t n = static_cast<std::int64_t>(members.size());
    // Ten members give 2 places up and 2 down; three give 1 up and none down.
    const std::int64_t promote_slots = std::max<std::int64_t>(1, n / 4);
    const std::int64_t demote_slots = n / 4;
    const auto& salaries = ctx_.options.league_salary_coins;
    // A league past the end of the list is paid its last salary, and an empty list pays 0.
    const std::int64_t salary = salaries.empty() ? 0
                                                 : salaries[static_cast<std::size_t>(std::clamp<std::int64_t>(
                                                       league, 0, static_cast<std::int64_t>(salaries.size()) - 1))];
    for (std::int64_t i = 0; i < n; ++i) {
        const auto& m = members[static_cast<std::size_t>(i)];
        int promoted = 0;
        // In a group of 8 in league 2, indexes 0 and 1 go up if their rating is above 0, and 6 and
        // 7 go down. The top league has no way up and league 0 no way down.
        if (i < promote_slots && m.Int(1) > 0 && league < kTopLeague)
            promoted = 1;
        else if (i >= n - demote_slots && league > 0)
            promoted = -1;
        tx.Exec("UPDATE weekly SET position=?, promoted=?, payout_coins=? WHERE player_id=? AND group_id=?",
                {i + 1, promoted, salary, m.Int(0), group});
        // The new league is counted from the group's league, not from what the player's row holds
        // now.
        tx.Exec("UPDATE players SET coins=coins+?, league=? WHERE id=?",
                {salary, std::clamp<std::int64_t>(league + promoted, 0, kTopLeague), m.Int(0)});
    }
    // Marked in the same transaction as the payments, so a rollback undoes both and the group
    // stays due.
    tx.Exec("UPDATE week_groups SET settled=1 WHERE id=?", {group});
}

WeeklyLeagues::Entry WeeklyLeagues::Ensure(Transaction& tx, std::int64_t player, std::int64_t week) const {
    // A player already placed keeps that league and group for the whole week, and nothing is
    // settled on this path.
    if (auto row = tx.QueryOne("SELECT league, group_id FROM weekly WHERE player_id=? AND week=?", {player, week}))
        return {row->Int(0), row->Int(1)};
    // Must come before the league is read below, since settling last week's group may move this
    // player up or down.
    SettleDue(tx, week);
    auto p = tx.QueryOne("SELECT league FROM players WHERE id=?", {player});
    const std::int64_t league = std::clamp<std::int64_t>(p ? p->Int(0) : 0, 0, kTopLeague);
    std::int64_t group = 0;
    // The oldest group with room is filled first; a new one is made only when none has any.
    if (auto g = tx.QueryOne("SELECT id FROM week_groups WHERE week=? AND league=? AND settled=0 AND size<? "
                             "ORDER BY id LIMIT 1",
                             {week, league, std::max(1, ctx_.options.league_group_size)})) {
        group = g->Int(0);
    } else {
        auto created = tx.QueryOne("INSERT INTO week_groups(week, league) VALUES(?, ?) RETURNING id", {week, league});
        group = created ? created->Int(0) : 0;
    }
    // The size is kept in step with the weekly rows by hand, because the search for a group with
    // room relies on it.
    tx.Exec("UPDATE week_groups SET size=size+1 WHERE id=?", {group});
    tx.Exec("INSERT INTO weekly(player_id, week, league, group_id) VALUES(?, ?, ?, ?)", {player, week, league, group});
    return {league, group};
}

void WeeklyLeagues::AddRating(Transaction& tx, std::int64_t player, std::int64_t delta) const {
    const std::int64_t week = WeekOf(ctx_.clock.NowMs());
    // Makes sure this week's row exists; without it the update would match nothing and the rating
    // would be lost.
    Ensure(tx, player, week);
    tx.Exec("UPDATE weekly SET rating=rating+? WHERE player_id=? AND week=?", {delta, player, week});
}

// Sets position only when the player is on the board, so callers start it at 0.
nlohmann::ordered_json WeeklyLeagues::Board(Transaction& tx, std::int64_t group, bool settled, std::int64_t player,
                                            std::int64_t& position) const {
    const char* sql =
        settled
            ? "SELECT w.player_id, w.rating, w.promoted, p.nickname, p.country, p.instagram, w.position "
              "FROM weekly w JOIN players p ON p.id=w.player_id WHERE w.group_id=? ORDER BY w.position, w.player_id"
            : "SELECT w.player_id, w.rating, w.promoted, p.nickname, p.country, p.instagram, w.position "
              "FROM weekly w JOIN players p ON p.id=w.player_id WHERE w.group_id=? ORDER BY w.rating DESC, w.player_id";
    auto board = nlohmann::ordered_json::array();
    std::int64_t i = 0;
    for (const auto& row : tx.Query(sql, {group})) {
        ++i;
        // A settled board shows the stored position and falls back to the running count when it is
        // null; a live board always uses the count.
        const std::int64_t pos = settled && !row.IsNull(6) ? row.Int(6) : i;
        if (row.Int(0) == player) position = pos;
        nlohmann::ordered_json e;
        e["position"] = pos;
        e["rating"] = row.Int(1);
        e["playerNickname"] = ProfileService::Nickname(row, 3, row.Int(0));
        e["promoted"] = settled ? row.Int(2) : 0;
        e["country"] = row.Text(4);
        e["instagram"] = row.Text(5);
        board.push_back(std::move(e));
    }
    return board;
}

nlohmann::ordered_json WeeklyLeagues::RankData(Transaction& tx, std::int64_t player, bool with_previous) const {
    const std::int64_t now = ctx_.clock.NowMs();
    const std::int64_t week = WeekOf(now);
    const Entry current = Ensure(tx, player, week);

    std::int64_t current_position = 0;
    auto current_board = Board(tx, current.group, false, player, current_position);

    // Without an earlier week, or when it is not asked for, the previous league reads the same as
    // the current one.
    std::int64_t previous_league = current.league, previous_position = 0;
    auto previous_board = nlohmann::ordered_json::array();
    auto payouts = nlohmann::ordered_json::array();
    if (with_previous) {
        // Takes the latest earlier week the player took part in, which need not be the one just
        // before. Its group was due for settling when Ensure made this week's row, so the board is
        // read as settled.
        if (auto prev =
                tx.QueryOne("SELECT league, group_id, payout_coins, payout_gems, payout_fuel, payout_energy, week "
                            "FROM weekly WHERE player_id=? AND week<? ORDER BY week DESC LIMIT 1",
                            {player, week})) {
            previous_league = prev->Int(0);
            previous_board = Board(tx, prev->Int(1), true, player, previous_position);
            // A week that paid nothing adds no entry, so the list holds one payout at most.
            if (prev->Int(2) || prev->Int(3) || prev->Int(4) || prev->Int(5)) {
                nlohmann::ordered_json payout;
                // This only reports the coins; Settle has already added them to the player's
                // balance.
                payout["coins"] = prev->Int(2);
                payout["gems"] = prev->Int(3);
                payout["fuel"] = prev->Int(4);
                payout["energy"] = prev->Int(5);
                // The week paid for: a client claims each payout once by it.
                payout["week"] = prev->Int(6);
                payouts.push_back(std::move(payout));
            }
        }
    }

    nlohmann::ordered_json r;
    r["success"] = true;
    r["currentLeague"] = current.league;
    r["previousLeague"] = previous_league;
    r["currentPosition"] = current_position;
    r["previousPosition"] = previous_position;
    r["currentBoard"] = std::move(current_board);
    r["previousBoard"] = std::move(previous_board);
    r["payouts"] = std::move(payouts);
    // Milliseconds left, from the same clock reading as the week, so it stays above 0: exactly at
    // a week's start it is the full kWeekMs.
    r["endsIn"] = WeekStartMs(week + 1) - now;
    r["week"] = week;
    r["groupId"] = current.group;
    return r;
}

}  // namespace backend
