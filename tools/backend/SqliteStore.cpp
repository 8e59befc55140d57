#include "tools/backend/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "tools/backend/SqliteConnection.h"
#include "tools/backend/SqliteSchema.h"
#include "tools/backend/SqliteTransaction.h"
#include "tools/backend/StoreError.h"

namespace backend {
namespace {

// Write transactions ended by any store of the process: one counter for all, so that a reopened or
// second store never repeats a value a cache has seen.
std::atomic<std::uint64_t> g_writes{0};

// Idle connections kept for the next requests; more than this many at once are closed when done.
constexpr std::size_t kMaxIdleConnections = 128;

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

SqliteStore::~SqliteStore() {
    Close();
}

std::unique_ptr<SqliteConnection> SqliteStore::Connect(std::string& error) {
    bool damaged = false;
    auto connection = SqliteConnection::Open(file_, false, durable_, error, damaged);
    if (connection) sqlite3_wal_hook(connection->handle(), &SqliteStore::OnWalCommit, this);
    return connection;
}

bool SqliteStore::OpenChecked(std::string& error, bool& damaged) {
    auto connection = SqliteConnection::Open(file_, true, durable_, error, damaged);
    if (!connection) return false;
    try {
        // A damaged file fails here rather than on some later request; quick_check reads every page
        // but skips the index cross-checks, which keeps it to milliseconds for a player's database.
        const std::string check = connection->QueryText("PRAGMA quick_check(1)");
        if (check != "ok") {
            error = check.empty() ? "the integrity check gave no answer" : check;
            damaged = true;
            return false;
        }
        SqliteSchema::Apply(*connection);
    } catch (const StoreError& e) {
        error = e.what();
        damaged = connection->LastFailureIsDamage();
        return false;
    }
    sqlite3_wal_hook(connection->handle(), &SqliteStore::OnWalCommit, this);
    idle_.push_back(std::move(connection));
    return true;
}

bool SqliteStore::MoveAside(std::string& error) {
    const std::string aside = file_.string() + ".damaged-" + Stamp();
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        error = "cannot move the damaged database aside to " + aside + ": " + ec.message();
        return false;
    }
    // The log and index of the old file must not be applied to the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path side = file_.string() + suffix;
        if (!std::filesystem::exists(side, ec)) continue;
        std::filesystem::rename(side, aside + suffix, ec);
        if (ec) std::filesystem::remove(side, ec);
        if (ec) {
            error = "cannot remove " + side.string() + ": " + ec.message();
            return false;
        }
    }
    recovery_ = aside;
    return true;
}

bool SqliteStore::Open(const std::filesystem::path& file, bool durable, std::string& error) {
    if (open_) return true;
    // Allocation statistics take one process-wide mutex on every SQLite malloc, which the request
    // workers would fight over. Only possible before SQLite's first use in the process; harmless after.
    static std::once_flag no_statistics;
    std::call_once(no_statistics, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    file_ = file;
    durable_ = durable;
    recovery_.clear();
    bool damaged = false;
    if (!OpenChecked(error, damaged)) {
        if (!damaged) return false;
        std::string why = error;
        for (char& c : why)
            if (c == '\n') c = ' ';  // quick_check reports over several lines; the error is one
        if (!MoveAside(error)) return false;
        recovery_ = "the database " + file_.string() + " is damaged (" + why + "); moved it to " + recovery_ +
                    " and started a fresh one";
        if (!OpenChecked(error, damaged)) return false;
    }
    checkpoint_stop_ = false;
    checkpointer_ = std::thread(&SqliteStore::CheckpointLoop, this);
    open_ = true;
    ++g_writes;  // the file may have changed while no store had it open
    return true;
}

int SqliteStore::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    auto* store = static_cast<SqliteStore*>(self);
    store->wal_pages_ = pages;
    if (pages >= 1000) store->checkpoint_wake_.notify_one();
    return SQLITE_OK;
}

void SqliteStore::CheckpointLoop() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file_.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return;  // the serving connections still work; the log is folded in when the last one closes
    }
    sqlite3_busy_timeout(db, 1000);
    std::unique_lock lock(checkpoint_mutex_);
    while (!checkpoint_stop_) {
        checkpoint_wake_.wait_for(lock, std::chrono::seconds(1),
                                  [&] { return checkpoint_stop_ || wal_pages_ >= 1000; });
        if (checkpoint_stop_) break;
        if (wal_pages_ == 0) continue;
        lock.unlock();
        // Passive: copies what it can without blocking the serving connections' readers or writers.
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
    open_ = false;
    std::lock_guard lock(pool_mutex_);
    idle_.clear();
}

std::unique_ptr<SqliteConnection> SqliteStore::Acquire() {
    {
        std::lock_guard lock(pool_mutex_);
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return connection;
        }
    }
    std::string error;
    auto connection = Connect(error);
    if (!connection) throw StoreError("cannot open another connection: " + error);
    return connection;
}

void SqliteStore::Release(std::unique_ptr<SqliteConnection> connection) {
    std::lock_guard lock(pool_mutex_);
    if (open_ && idle_.size() < kMaxIdleConnections) idle_.push_back(std::move(connection));
}

namespace {

// The connection a thread inside a ConnectionScope keeps between its requests, and its store.
struct KeptConnection {
    int scopes = 0;
    SqliteStore* store = nullptr;
    std::unique_ptr<SqliteConnection> connection;
};
thread_local KeptConnection t_kept;

}  // namespace

std::shared_ptr<void> SqliteStore::ConnectionScope() {
    ++t_kept.scopes;
    return std::shared_ptr<void>(nullptr, [](void*) {
        if (--t_kept.scopes > 0) return;
        if (t_kept.connection) t_kept.store->Release(std::move(t_kept.connection));
        t_kept.store = nullptr;
    });
}

void SqliteStore::Run(const char* begin, const std::function<void(Transaction&)>& work) {
    if (!open_) throw StoreError("store is not open");
    // Inside a connection scope the thread keeps the connection it took for its next requests; else
    // (or for a second store) it goes back to the idle list when the transaction ends.
    struct Lease {
        SqliteStore& store;
        std::unique_ptr<SqliteConnection> connection;
        ~Lease() {
            if (!connection) return;
            if (t_kept.scopes > 0 && !t_kept.connection) {
                t_kept.store = &store;
                t_kept.connection = std::move(connection);
            } else {
                store.Release(std::move(connection));
            }
        }
    } lease{*this, nullptr};
    SqliteConnection* kept = t_kept.store == this ? t_kept.connection.get() : nullptr;
    if (!kept) lease.connection = Acquire();
    SqliteConnection& db = kept ? *kept : *lease.connection;
    db.Step(begin);
    try {
        SqliteTransaction tx(db);
        work(tx);
        db.Step("COMMIT");
    } catch (...) {
        sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteStore::Write(const std::function<void(Transaction&)>& work) {
    // SQLite admits one writer; queueing here is cheaper and fairer than its sleeping busy handler.
    std::lock_guard lock(write_mutex_);
    struct Count {
        ~Count() { ++g_writes; }  // after the commit or the rollback
    } count;
    Run("BEGIN IMMEDIATE", work);
}

std::uint64_t SqliteStore::Writes() const {
    return g_writes.load();
}

void SqliteStore::Read(const std::function<void(Transaction&)>& work) {
    Run("BEGIN", work);
}

}  // namespace backend
