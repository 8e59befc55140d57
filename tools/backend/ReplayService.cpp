/*
 * Stores replays and picks an opponent's runs to race against. PostReplay validates the body, then
 * inserts, prunes and checks the quota inside one write. GetReplay does its lookups inside one
 * read: it gathers candidates, picks one by trophies, fills four replay slots and adds the
 * opponent's profile and customization. Row ids stand for age throughout, so a higher id counts as
 * the newer run.
 */
#include "tools/backend/ReplayService.h"

#include <cstdlib>

#include "tools/backend/HttpError.h"
#include "tools/backend/JsonBody.h"
#include "tools/backend/ProfileService.h"
#include "tools/backend/StorageQuota.h"

namespace backend {
namespace {

// The size test must come first: for a shorter `s` the unsigned subtraction would wrap, and
// compare would throw for a position past the end.
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

// The opponent's customization in the key-value form the ghost dress-up reads: rider keys for the
// rider, the bike's own keys for the bike, never the bought flags.
void Customization(Transaction& tx, std::int64_t player, const std::string& vehicle, nlohmann::ordered_json& bike,
                   nlohmann::ordered_json& rider) {
    // Start both as empty objects, so a player without matching preferences yields {} and not
    // null.
    bike = nlohmann::ordered_json::object();
    rider = nlohmann::ordered_json::object();
    for (const auto& row : tx.Query("SELECT key, value FROM preferences WHERE player_id=? ORDER BY rowid", {player})) {
        if (row.IsNull(1)) continue;
        const std::string key = row.Text(0);
        if (EndsWith(key, "_Bought")) continue;
        // The underscore after the vehicle id keeps similar ids apart: for vehicle "mx", the key
        // "mx_Color" goes to the bike while "mx2_Color" is dropped. Keys keep their full name,
        // prefix included.
        if (StartsWith(key, "rider_"))
            rider[key] = row.Text(1);
        else if (!vehicle.empty() && StartsWith(key, vehicle + "_"))
            bike[key] = row.Text(1);
    }
    if (!vehicle.empty()) bike["AppliedBike"] = vehicle;
}

}  // namespace

// The handlers capture `this`, so the service must outlive the router's use of them.
// AuthMode::Required means a player is set before either handler calls PlayerId.
void ReplayService::Register(Router& router) {
    router.Add("POST", "/replay", AuthMode::Required, [this](RouteCall& c) { PostReplay(c); });
    router.Add("GET", "/replay", AuthMode::Required, [this](RouteCall& c) { GetReplay(c); });
}

void ReplayService::PostReplay(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    const auto body = call.Body();
    const std::string track_id = JsonBody::Text(body, "trackId", 128, true);
    const std::string vehicle_id = JsonBody::Text(body, "vehicleId", 64);
    // The bounds of division and mode match those in GetReplay, as do the length limits of the
    // track and vehicle ids. Widening them here alone would store runs that no lookup could ask
    // for.
    const std::int64_t division = JsonBody::Int(body, "division", 0, 1000);
    const std::int64_t mode = JsonBody::Int(body, "mode", 0, 3);
    const std::string encoded = JsonBody::Text(body, "encodedReplay", ctx_.options.max_replay_bytes, true);
    const std::int64_t path_num = JsonBody::Int(body, "pathNum", 0, 15, 0);
    const double duration = JsonBody::Real(body, "replayDuration", 0.0, 1.0e6, 0.0);
    if (track_id.empty()) throw HttpError(400, "trackId is empty");
    // An empty replay is refused because GetReplay reads empty text as "no run" when it fills
    // slots 3 and 4.
    if (encoded.empty()) throw HttpError(400, "encodedReplay is empty");

    std::int64_t id = 0;
    // The new run goes in before the pruning, so it counts as one of the kept. With a limit of 4
    // and ids 3, 5, 8 and 9 in the slot, inserting 12 deletes 3 and leaves 5, 8, 9 and 12.
    ctx_.Db().Write([&](Transaction& tx) {
        auto row = tx.QueryOne(
            "INSERT INTO replays(player_id, track_id, vehicle_id, division, mode, path_num, duration, "
            "encoded, created_ms, bytes) VALUES(?,?,?,?,?,?,?,?,?,?) RETURNING id",
            {player, track_id, vehicle_id, division, mode, path_num, duration, encoded, ctx_.clock.NowMs(),
             static_cast<std::int64_t>(encoded.size())});
        id = row ? row->Int(0) : 0;
        // Keep the latest few runs of each kind so one player cannot fill the disk.
        tx.Exec(
            "DELETE FROM replays WHERE player_id=? AND track_id=? AND vehicle_id=? AND division=? AND mode=? "
            "AND path_num=? AND id NOT IN (SELECT id FROM replays WHERE player_id=? AND track_id=? AND vehicle_id=? "
            "AND division=? AND mode=? AND path_num=? ORDER BY id DESC LIMIT ?)",
            {player, track_id, vehicle_id, division, mode, path_num, player, track_id, vehicle_id, division, mode,
             path_num, kKeptRunsPerSlot});
        // Checked last, when the new run is in and the surplus ones are gone, so the check meets
        // the rows as the write would leave them.
        StorageQuota::Check(tx, player, ctx_.options.max_player_bytes);
    });
    call.Json(200, {{"success", true}, {"id", id}});
}

void ReplayService::GetReplay(RouteCall& call) {
    const std::int64_t player = call.PlayerId();
    const std::string track_id = call.TextParam("trackId", 128, true);
    const std::int64_t division = call.IntParam("division", 0, 1000);
    const std::int64_t mode = call.IntParam("mode", 0, 3);
    const std::string vehicle_id = call.TextParam("vehicleId", 64, false);
    const std::string sudden_id = call.TextParam("suddenTrackId", 128, false);
    // The value is dropped, but the call still validates it: a missing or empty parameter passes
    // through the fallback 0, while text such as "abc" answers 400.
    call.IntParam("playerId", INT64_MIN, INT64_MAX, 0);  // always 0 from the client; the token names the player

    // Each early return in the read leaves `found` false, and the 404 is thrown only after the
    // read has ended.
    bool found = false;
    nlohmann::ordered_json reply;
    ctx_.Db().Read([&](Transaction& tx) {
        const std::int64_t my_trophies = ProfileService::TrophiesTotal(tx, player);
        // One row per opponent: player id, id of their newest matching run, and trophy total,
        // which is 0 for a player without trophy rows. An empty vehicle id switches the bike
        // filter off.
        const char* candidates_sql =
            "SELECT r.player_id, MAX(r.id), (SELECT COALESCE(SUM(t.trophies), 0) FROM trophies t WHERE "
            "t.player_id=r.player_id) "
            "FROM replays r WHERE r.track_id=? AND r.division=? AND r.mode=? AND r.player_id<>? AND (?='' OR "
            "r.vehicle_id=?) "
            "GROUP BY r.player_id";
        auto candidates = tx.Query(candidates_sql, {track_id, division, mode, player, vehicle_id, vehicle_id});
        // Decided before the fallback query, because it records whether the candidates were found
        // on the asked bike. The fallback passes "" to accept runs on whichever bike.
        bool same_bike = !vehicle_id.empty() && !candidates.empty();
        if (candidates.empty() && !vehicle_id.empty())
            candidates = tx.Query(candidates_sql, {track_id, division, mode, player, "", ""});
        if (candidates.empty()) return;

        // `best` points into `candidates`, so that vector must stay unchanged until the reply has
        // taken the trophy total from it.
        const DbRow* best = nullptr;
        for (const auto& c : candidates) {
            if (!best) {
                best = &c;
                continue;
            }
            const auto d = std::llabs(c.Int(2) - my_trophies), bd = std::llabs(best->Int(2) - my_trophies);
            // The smaller trophy distance wins, and a tie goes to the newer run. With 100 trophies
            // of our own, opponents at 90 (run 7) and 110 (run 9) are both 10 away, so the one
            // with run 9 is taken.
            if (d < bd || (d == bd && c.Int(1) > best->Int(1))) best = &c;
        }
        const std::int64_t opponent = best->Int(0);

        // Repeats the bike filter that found the candidates. After a fallback the filter is off,
        // and the reported vehicle is that of the opponent's newest run on the track.
        auto main_runs = tx.Query(
            "SELECT encoded, vehicle_id FROM replays WHERE player_id=? AND track_id=? AND division=? AND mode=? "
            "AND (?='' OR vehicle_id=?) ORDER BY id DESC LIMIT 2",
            {opponent, track_id, division, mode, same_bike ? vehicle_id : std::string(),
             same_bike ? vehicle_id : std::string()});
        if (main_runs.empty()) return;
        std::string slots[4];
        slots[0] = main_runs[0].Text(0);
        slots[1] = main_runs.size() > 1 ? main_runs[1].Text(0) : slots[0];
        const std::string vehicle = main_runs[0].Text(1);
        // Prefers a run with the asked path, then the newest run on another path. An opponent with
        // only path 0 runs on the sudden-death track therefore gets the same run in slots 3 and 4;
        // slot 3 falls back to slot 2 only when this returns empty text.
        auto sudden = [&](int path) -> std::string {
            if (sudden_id.empty()) return {};
            auto row = tx.QueryOne(
                "SELECT encoded FROM replays WHERE player_id=? AND track_id=? AND division=? AND mode=? "
                "ORDER BY (path_num=?) DESC, id DESC LIMIT 1",
                {opponent, sudden_id, division, mode, path});
            return row ? row->Text(0) : std::string();
        };
        slots[2] = sudden(0);
        if (slots[2].empty()) slots[2] = slots[1];
        slots[3] = sudden(1);
        if (slots[3].empty()) slots[3] = slots[2];

        auto p = tx.QueryOne("SELECT facebook_id, nickname, instagram, country, city, league FROM players WHERE id=?",
                             {opponent});
        if (!p) return;
        nlohmann::ordered_json bike, rider;
        Customization(tx, opponent, vehicle, bike, rider);
        reply["trackId"] = track_id;
        reply["playerId"] = std::to_string(opponent);
        reply["vehicleId"] = vehicle;
        reply["division"] = division;
        reply["encodedReplay"] = slots[0];
        reply["encodedReplay2"] = slots[1];
        reply["encodedReplay3"] = slots[2];
        reply["encodedReplay4"] = slots[3];
        reply["playerFacebook"] = p->Text(0);
        reply["playerUserId"] = std::to_string(opponent);
        reply["playerNickname"] = ProfileService::Nickname(*p, 1, opponent);
        reply["playerInstagram"] = p->Text(2);
        reply["playerCountry"] = p->Text(3);
        reply["playerCity"] = p->Text(4);
        reply["playerTrophies"] = best->Int(2);
        reply["playerRank"] = p->Int(5);
        reply["vehicleCustomization"] = std::move(bike);
        reply["playerCustomization"] = std::move(rider);
        found = true;
    });
    if (!found) throw HttpError(404, "no opponent for this series");
    call.Json(200, reply);
}

}  // namespace backend
