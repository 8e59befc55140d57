#include "tools/backend/SqliteSchema.h"

#include <charconv>
#include <string>

#include "tools/backend/StoreError.h"

namespace backend {
namespace {

// The current tables. Every statement is safe to run on a file that already has them.
const char* const kTables[] = {
    "CREATE TABLE IF NOT EXISTS players("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, created_ms INTEGER NOT NULL, is_new INTEGER NOT NULL DEFAULT 1,"
    " nickname TEXT, instagram TEXT, country TEXT, city TEXT,"
    " facebook_id TEXT UNIQUE, apple_id TEXT UNIQUE, gsi_id TEXT UNIQUE,"
    " coins INTEGER NOT NULL DEFAULT 0, gems INTEGER NOT NULL DEFAULT 0, energy INTEGER NOT NULL DEFAULT 0,"
    " fuel INTEGER NOT NULL DEFAULT 0, energy_capacity INTEGER NOT NULL DEFAULT 0,"
    " fuel_capacity INTEGER NOT NULL DEFAULT 0, fuel_refill INTEGER, energy_refill INTEGER,"
    " league INTEGER NOT NULL DEFAULT 0)",
    // The player a device signed in last; which players it may sign in is device_logins.
    "CREATE TABLE IF NOT EXISTS devices(device_id TEXT PRIMARY KEY, player_id INTEGER NOT NULL, app_id TEXT)",
    "CREATE INDEX IF NOT EXISTS devices_player ON devices(player_id)",
    // One row per device hash a player signs in with, so a new player on a device never takes the
    // place of the one who still holds the old hash.
    "CREATE TABLE IF NOT EXISTS device_logins(credential TEXT PRIMARY KEY, device_id TEXT NOT NULL,"
    " player_id INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS device_logins_device ON device_logins(device_id)",
    "CREATE INDEX IF NOT EXISTS device_logins_player ON device_logins(player_id)",
    "CREATE TABLE IF NOT EXISTS social_credentials(hash TEXT PRIMARY KEY, player_id INTEGER NOT NULL,"
    " created_ms INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS social_credentials_player ON social_credentials(player_id)",
    "CREATE TABLE IF NOT EXISTS tokens(hash TEXT PRIMARY KEY, refresh_hash TEXT NOT NULL,"
    " player_id INTEGER NOT NULL, device_id TEXT NOT NULL, expires_ms INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS tokens_device ON tokens(device_id)",
    "CREATE INDEX IF NOT EXISTS tokens_player ON tokens(player_id)",
    "CREATE TABLE IF NOT EXISTS preferences(player_id INTEGER NOT NULL, key TEXT NOT NULL, value TEXT,"
    " PRIMARY KEY(player_id, key))",
    "CREATE TABLE IF NOT EXISTS currency_transactions(player_id INTEGER NOT NULL, currency TEXT NOT NULL,"
    " tx_id TEXT NOT NULL, amount INTEGER NOT NULL, PRIMARY KEY(player_id, currency, tx_id))",
    "CREATE TABLE IF NOT EXISTS trophies(player_id INTEGER NOT NULL, mode INTEGER NOT NULL,"
    " division INTEGER NOT NULL, trophies INTEGER NOT NULL, PRIMARY KEY(player_id, mode, division))",
    // What a division's last loss held back, given back with the next win there.
    "CREATE TABLE IF NOT EXISTS trophy_holds(player_id INTEGER NOT NULL, mode INTEGER NOT NULL,"
    " division INTEGER NOT NULL, held INTEGER NOT NULL, PRIMARY KEY(player_id, mode, division))",
    // The race results already applied, by the id the game gave them: a result sent again after a lost
    // reply is not counted twice.
    "CREATE TABLE IF NOT EXISTS trophy_results(player_id INTEGER NOT NULL, result_id TEXT NOT NULL,"
    " PRIMARY KEY(player_id, result_id))",
    // The balance and statistics changes already applied, by the route and the id the game gave them:
    // a change sent again after a lost reply is not applied twice.
    "CREATE TABLE IF NOT EXISTS applied_changes(player_id INTEGER NOT NULL, route TEXT NOT NULL,"
    " change_id TEXT NOT NULL, PRIMARY KEY(player_id, route, change_id))",
    "CREATE TABLE IF NOT EXISTS stats(player_id INTEGER PRIMARY KEY, coins_earned INTEGER NOT NULL DEFAULT 0,"
    " games_played INTEGER NOT NULL DEFAULT 0, games_won INTEGER NOT NULL DEFAULT 0,"
    " games_lost INTEGER NOT NULL DEFAULT 0, tricks_done INTEGER NOT NULL DEFAULT 0,"
    " meters_drove INTEGER NOT NULL DEFAULT 0, max_speed INTEGER NOT NULL DEFAULT 0,"
    " rating INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS runs(player_id INTEGER NOT NULL, track_type INTEGER NOT NULL,"
    " track_id TEXT NOT NULL, division INTEGER NOT NULL, day INTEGER NOT NULL, score INTEGER NOT NULL,"
    " time REAL NOT NULL, dt INTEGER NOT NULL, PRIMARY KEY(player_id, track_type, track_id, division, day))",
    "CREATE INDEX IF NOT EXISTS runs_board ON runs(track_id, division, track_type, day)",
    // `bytes` is the stored size of `encoded`, for the per-player storage quota.
    "CREATE TABLE IF NOT EXISTS replays(id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL,"
    " track_id TEXT NOT NULL, vehicle_id TEXT NOT NULL, division INTEGER NOT NULL, mode INTEGER NOT NULL,"
    " path_num INTEGER NOT NULL, duration REAL NOT NULL, encoded TEXT NOT NULL, created_ms INTEGER NOT NULL,"
    " bytes INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS replays_find ON replays(track_id, division, mode, player_id)",
    "CREATE INDEX IF NOT EXISTS replays_player ON replays(player_id)",
    "CREATE TABLE IF NOT EXISTS week_groups(id INTEGER PRIMARY KEY AUTOINCREMENT, week INTEGER NOT NULL,"
    " league INTEGER NOT NULL, size INTEGER NOT NULL DEFAULT 0, settled INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS week_groups_open ON week_groups(week, league, settled)",
    "CREATE TABLE IF NOT EXISTS weekly(player_id INTEGER NOT NULL, week INTEGER NOT NULL,"
    " league INTEGER NOT NULL, group_id INTEGER NOT NULL, rating INTEGER NOT NULL DEFAULT 0, position INTEGER,"
    " promoted INTEGER NOT NULL DEFAULT 0, payout_coins INTEGER NOT NULL DEFAULT 0,"
    " payout_gems INTEGER NOT NULL DEFAULT 0, payout_fuel INTEGER NOT NULL DEFAULT 0,"
    " payout_energy INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(player_id, week))",
    "CREATE INDEX IF NOT EXISTS weekly_group ON weekly(group_id)",
    "CREATE TABLE IF NOT EXISTS news(id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT, subtitle TEXT,"
    " body TEXT, link TEXT, dt INTEGER NOT NULL, archived INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS metrics(player_id INTEGER NOT NULL, event_type TEXT NOT NULL,"
    " value INTEGER NOT NULL, PRIMARY KEY(player_id, event_type))",
    "CREATE TABLE IF NOT EXISTS emails(player_id INTEGER NOT NULL, type TEXT NOT NULL, email TEXT NOT NULL,"
    " PRIMARY KEY(player_id, type))",
    "CREATE TABLE IF NOT EXISTS push_ids(player_id INTEGER PRIMARY KEY, notification_id TEXT NOT NULL,"
    " updated_ms INTEGER NOT NULL)",
};

// Version 1 kept one credential on the device row, so a second player on the device replaced the first.
const char* const kFromVersion1[] = {
    "INSERT INTO device_logins(credential, device_id, player_id) "
    "SELECT credential, device_id, player_id FROM devices WHERE credential IS NOT NULL "
    "ON CONFLICT(credential) DO NOTHING",
    "ALTER TABLE devices DROP COLUMN credential",
    "ALTER TABLE replays ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0",
    "UPDATE replays SET bytes = length(CAST(encoded AS BLOB))",
};

}  // namespace

void SqliteSchema::Apply(SqliteConnection& db) {
    db.Exec("BEGIN IMMEDIATE");
    try {
        db.Exec("CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT)");
        const std::string stored = db.QueryText("SELECT value FROM meta WHERE key='schema_version'");
        int version = 0;
        if (!stored.empty() && std::from_chars(stored.data(), stored.data() + stored.size(), version).ec != std::errc())
            throw StoreError("the database's schema version \"" + stored + "\" is not a number");
        if (version > kVersion)
            throw StoreError("the database has schema version " + stored + ", newer than this server's " +
                             std::to_string(kVersion));
        for (const char* sql : kTables) db.Exec(sql);
        if (version == 1)
            for (const char* sql : kFromVersion1) db.Exec(sql);
        const std::string mark = "INSERT INTO meta(key, value) VALUES('schema_version', '" + std::to_string(kVersion) +
                                 "') ON CONFLICT(key) DO UPDATE SET value=excluded.value";
        db.Exec(mark.c_str());
        db.Exec("COMMIT");
    } catch (...) {
        try {
            db.Exec("ROLLBACK");
        } catch (const StoreError&) {
            // The failure that brought us here is the one to report.
        }
        throw;
    }
}

}  // namespace backend
