/*
 * Fills a new store with opponents from a JSON table and its replay files. The table is read and
 * checked before the database is opened for writing. The mark is then looked up, the players,
 * trophies and replays are added, and the mark is set, in a single write, so the mark belongs to
 * the same transaction as the rows it stands for.
 */
#include "tools/backend/OpponentSeed.h"

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/backend/Accounts.h"
#include "tools/backend/ServiceContext.h"

namespace backend {
namespace {

// The meta key that marks a seeded store. Under another name, stores already seeded would be
// filled a second time.
constexpr const char* kMark = "opponents_seeded";

// Binary mode keeps the bytes as they are on disk. An empty file counts as read and gives empty
// text, so callers must test for that themselves.
bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

std::size_t OpponentSeed::Seed(ServiceContext& ctx, const Accounts& accounts, const std::filesystem::path& folder) {
    std::string text;
    if (!ReadFile(folder / "opponents.json", text)) {
        ctx.log.Warning("no seeded opponents: " + (folder / "opponents.json").string() + " cannot be read");
        return 0;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // catches.
    nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
    if (table.is_discarded() || !table.is_object() || !table.contains("opponents") || !table["opponents"].is_array()) {
        ctx.log.Warning("no seeded opponents: " + (folder / "opponents.json").string() + " is no opponents table");
        return 0;
    }
    std::size_t added = 0;
    std::size_t replays = 0;
    ctx.Db().Write([&](Transaction& tx) {
        // Leaves just the lambda: `added` stays 0, so nothing is logged and Seed returns 0.
        if (tx.QueryOne("SELECT value FROM meta WHERE key=?", {std::string(kMark)})) return;
        for (const auto& o : table["opponents"]) {
            if (!o.is_object()) continue;
            const std::string nickname = o.value("nickname", std::string());
            if (nickname.empty()) continue;
            const std::int64_t player = accounts.CreatePlayer(tx, false);
            tx.Exec("UPDATE players SET nickname=?, country=? WHERE id=?",
                    {nickname, o.value("country", std::string()), player});
            for (const auto& t : o.value("trophies", nlohmann::json::array())) {
                if (!t.is_object()) continue;
                // Should the table list the same mode and division twice for an opponent, the
                // later entry wins.
                tx.Exec(
                    "INSERT INTO trophies(player_id, mode, division, trophies) VALUES(?,?,?,?) "
                    "ON CONFLICT(player_id, mode, division) DO UPDATE SET trophies=excluded.trophies",
                    {player, t.value("mode", std::int64_t{0}), t.value("division", std::int64_t{0}),
                     t.value("trophies", std::int64_t{0})});
            }
            for (const auto& r : o.value("replays", nlohmann::json::array())) {
                if (!r.is_object()) continue;
                std::string encoded;
                const std::string file = r.value("file", std::string());
                // The order matters: the name is tested before ReadFile opens it, and `encoded` is
                // tested after it has been filled. A skipped replay does not drop its opponent.
                if (file.empty() || file.find("..") != std::string::npos || !ReadFile(folder / file, encoded) ||
                    encoded.empty()) {
                    ctx.log.Warning("seeded opponent " + nickname + ": replay file \"" + file + "\" is missing");
                    continue;
                }
                tx.Exec(
                    "INSERT INTO replays(player_id, track_id, vehicle_id, division, mode, path_num, duration, "
                    "encoded, created_ms, bytes) VALUES(?,?,?,?,?,?,?,?,?,?)",
                    {player, r.value("trackId", std::string()), r.value("vehicleId", std::string("1975")),
                     r.value("division", std::int64_t{0}), r.value("mode", std::int64_t{0}),
                     r.value("pathNum", std::int64_t{0}), r.value("duration", 0.0), encoded, ctx.clock.NowMs(),
                     static_cast<std::int64_t>(encoded.size())});
                ++replays;
            }
            ++added;
        }
        // Set even when no opponent qualified, so a store seeded from an empty list is not tried
        // again. The check above looks for the row alone; the count is informative.
        tx.Exec("INSERT INTO meta(key, value) VALUES(?, ?)", {std::string(kMark), std::to_string(added)});
    });
    if (added > 0)
        ctx.log.Info("seeded " + std::to_string(added) + " opponents with " + std::to_string(replays) + " replays");
    return added;
}

}  // namespace backend
