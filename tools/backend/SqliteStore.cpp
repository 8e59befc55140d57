#include "tools/backend/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

#include "tools/backend/StoreError.h"

namespace backend {
namespace {

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE IF NOT EXISTS players("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, created_ms INTEGER NOT NULL, is_new INTEGER NOT NULL DEFAULT 1,"
    " nickname TEXT, instagram TEXT, country TEXT, city TEXT,"
    " facebook_id TEXT UNIQUE, apple_id TEXT UNIQUE, gsi_id TEXT UNIQUE,"
    " coins INTEGER NOT NULL DEFAULT 0, gems INTEGER NOT NULL DEFAULT 0, energy INTEGER NOT NULL DEFAULT 0,"
    " fuel INTEGER NOT NULL DEFAULT 0, energy_capacity INTEGER NOT NULL DEFAULT 0,"
    " fuel_capacity INTEGER NOT NULL DEFAULT 0, fuel_refill INTEGER, energy_refill INTEGER,"
    " league INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS devices(device_id TEXT PRIMARY KEY, player_id INTEGER NOT NULL,"
    " credential TEXT, app_id TEXT)",
    "CREATE INDEX IF NOT EXISTS devices_player ON devices(player_id)",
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
    "CREATE TABLE IF NOT EXISTS stats(player_id INTEGER PRIMARY KEY, coins_earned INTEGER NOT NULL DEFAULT 0,"
    " games_played INTEGER NOT NULL DEFAULT 0, games_won INTEGER NOT NULL DEFAULT 0,"
    " games_lost INTEGER NOT NULL DEFAULT 0, tricks_done INTEGER NOT NULL DEFAULT 0,"
    " meters_drove INTEGER NOT NULL DEFAULT 0, max_speed INTEGER NOT NULL DEFAULT 0,"
    " rating INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS runs(player_id INTEGER NOT NULL, track_type INTEGER NOT NULL,"
    " track_id TEXT NOT NULL, division INTEGER NOT NULL, day INTEGER NOT NULL, score INTEGER NOT NULL,"
    " time REAL NOT NULL, dt INTEGER NOT NULL, PRIMARY KEY(player_id, track_type, track_id, division, day))",
    "CREATE INDEX IF NOT EXISTS runs_board ON runs(track_id, division, track_type, day)",
    "CREATE TABLE IF NOT EXISTS replays(id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL,"
    " track_id TEXT NOT NULL, vehicle_id TEXT NOT NULL, division INTEGER NOT NULL, mode INTEGER NOT NULL,"
    " path_num INTEGER NOT NULL, duration REAL NOT NULL, encoded TEXT NOT NULL, created_ms INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS replays_find ON replays(track_id, division, mode, player_id)",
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
    "INSERT INTO meta(key, value) VALUES('schema_version', '1') ON CONFLICT(key) DO NOTHING",
};

class SqliteTransaction : public Transaction {
public:
    explicit SqliteTransaction(SqliteStore& store) : store_(store) {}

    std::int64_t Exec(std::string_view sql, const std::vector<DbValue>& params) override {
        sqlite3_stmt* st = Bind(sql, params);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        }
        Finish(st, rc);
        return sqlite3_changes(store_.handle());
    }

    std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params) override {
        sqlite3_stmt* st = Bind(sql, params);
        std::vector<DbRow> rows;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const int n = sqlite3_column_count(st);
            std::vector<DbValue> values;
            values.reserve(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) {
                switch (sqlite3_column_type(st, i)) {
                    case SQLITE_INTEGER:
                        values.emplace_back(sqlite3_column_int64(st, i));
                        break;
                    case SQLITE_FLOAT:
                        values.emplace_back(sqlite3_column_double(st, i));
                        break;
                    case SQLITE_NULL:
                        values.emplace_back();
                        break;
                    default: {
                        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                        const int len = sqlite3_column_bytes(st, i);
                        values.emplace_back(std::string(text ? text : "", static_cast<std::size_t>(len)));
                    }
                }
            }
            rows.emplace_back(std::move(values));
        }
        Finish(st, rc);
        return rows;
    }

private:
    sqlite3_stmt* Bind(std::string_view sql, const std::vector<DbValue>& params) {
        sqlite3_stmt* st = store_.Prepare(sql);
        if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(st))
            throw StoreError("parameter count mismatch for statement");
        for (std::size_t i = 0; i < params.size(); ++i) {
            const int idx = static_cast<int>(i) + 1;
            const auto& v = params[i].raw();
            int rc = SQLITE_OK;
            if (std::holds_alternative<std::monostate>(v)) {
                rc = sqlite3_bind_null(st, idx);
            } else if (auto p = std::get_if<std::int64_t>(&v)) {
                rc = sqlite3_bind_int64(st, idx, *p);
            } else if (auto d = std::get_if<double>(&v)) {
                rc = sqlite3_bind_double(st, idx, *d);
            } else {
                const auto& s = std::get<std::string>(v);
                rc = sqlite3_bind_text64(st, idx, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            }
            if (rc != SQLITE_OK) throw StoreError(sqlite3_errmsg(store_.handle()));
        }
        return st;
    }

    void Finish(sqlite3_stmt* st, int rc) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE) throw StoreError(sqlite3_errmsg(store_.handle()));
    }

    SqliteStore& store_;
};

}  // namespace

SqliteStore::~SqliteStore() {
    Close();
}

bool SqliteStore::Open(const std::filesystem::path& file, bool durable, std::string& error) {
    std::lock_guard lock(mutex_);
    if (db_) return true;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.string().c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "cannot open database";
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    try {
        sqlite3_busy_timeout(db_, 5000);
        ExecPlain("PRAGMA journal_mode=WAL");
        ExecPlain(durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        ExecPlain("PRAGMA foreign_keys=ON");
        ExecPlain("PRAGMA wal_autocheckpoint=0");
        CreateSchema();
        sqlite3_wal_hook(db_, &SqliteStore::OnWalCommit, this);
        checkpoint_stop_ = false;
        checkpointer_ = std::thread(&SqliteStore::CheckpointLoop, this, file);
    } catch (const std::exception& e) {
        error = e.what();
        for (auto& [sql, st] : statements_) sqlite3_finalize(st);
        statements_.clear();
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    return true;
}

int SqliteStore::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    auto* store = static_cast<SqliteStore*>(self);
    store->wal_pages_ = pages;
    if (pages >= 1000) store->checkpoint_wake_.notify_one();
    return SQLITE_OK;
}

void SqliteStore::CheckpointLoop(std::filesystem::path file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return;  // the serving connection still works; its log is folded in when it closes
    }
    sqlite3_busy_timeout(db, 1000);
    std::unique_lock lock(checkpoint_mutex_);
    while (!checkpoint_stop_) {
        checkpoint_wake_.wait_for(lock, std::chrono::seconds(1),
                                  [&] { return checkpoint_stop_ || wal_pages_ >= 1000; });
        if (checkpoint_stop_) break;
        if (wal_pages_ == 0) continue;
        lock.unlock();
        // Passive: copies what it can without blocking the serving connection's readers or writers.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        wal_pages_ = 0;
        lock.lock();
    }
    lock.unlock();
    sqlite3_close(db);
}

void SqliteStore::Close() {
    {
        std::lock_guard lock(checkpoint_mutex_);
        checkpoint_stop_ = true;
    }
    checkpoint_wake_.notify_all();
    if (checkpointer_.joinable()) checkpointer_.join();
    std::lock_guard lock(mutex_);
    for (auto& [sql, st] : statements_) sqlite3_finalize(st);
    statements_.clear();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteStore::ExecPlain(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string what = message ? message : "sqlite error";
        sqlite3_free(message);
        throw StoreError(what);
    }
}

void SqliteStore::CreateSchema() {
    ExecPlain("BEGIN IMMEDIATE");
    try {
        for (const char* sql : kSchema) ExecPlain(sql);
        ExecPlain("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* SqliteStore::Prepare(std::string_view sql) {
    std::string key(sql);
    if (auto it = statements_.find(key); it != statements_.end()) return it->second;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, key.c_str(), static_cast<int>(key.size()), &st, nullptr) != SQLITE_OK) {
        std::string what = sqlite3_errmsg(db_);
        sqlite3_finalize(st);
        throw StoreError(what);
    }
    statements_.emplace(std::move(key), st);
    return st;
}

void SqliteStore::Run(const char* begin, const std::function<void(Transaction&)>& work) {
    std::lock_guard lock(mutex_);
    if (!db_) throw StoreError("store is not open");
    ExecPlain(begin);
    try {
        SqliteTransaction tx(*this);
        work(tx);
        ExecPlain("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteStore::Write(const std::function<void(Transaction&)>& work) {
    Run("BEGIN IMMEDIATE", work);
}

void SqliteStore::Read(const std::function<void(Transaction&)>& work) {
    Run("BEGIN", work);
}

}  // namespace backend
