/*
 * Wraps one SQLite handle and turns failed calls into StoreError. Open configures the handle
 * through Exec, while Step and QueryText go through Prepare, whose statements stay cached until
 * the destructor. Both reset their statement before returning or throwing, so the next use starts
 * afresh and no finished query holds a read open.
 */
#include "tools/backend/SqliteConnection.h"

#include <sqlite3.h>

#include "tools/backend/StoreError.h"

namespace backend {
namespace {

bool IsDamage(int code) {
    // Extended codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) masks to 11,
    // SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::filesystem::path& file, bool create, bool durable,
                                                         std::string& error, bool& damaged) {
    damaged = false;
    sqlite3* db = nullptr;
    // NOMUTEX: a connection is never shared between threads at once, so SQLite's own locking is waste.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "cannot open database";
        damaged = db && IsDamage(sqlite3_extended_errcode(db));
        // A failed open usually still yields a handle, which must be closed after its message is
        // read; closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // From here the connection owns the handle, so the failure return below closes it too.
    std::unique_ptr<SqliteConnection> connection(new SqliteConnection(db));
    try {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 5000);  // only another process's writer can make us wait
        connection->Exec("PRAGMA journal_mode=WAL");
        connection->Exec(durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        connection->Exec("PRAGMA foreign_keys=ON");
        // Commits here no longer checkpoint by themselves; SqliteStore's CheckpointLoop copies the
        // log back instead.
        connection->Exec("PRAGMA wal_autocheckpoint=0");
    } catch (const StoreError& e) {
        error = e.what();
        damaged = connection->LastFailureIsDamage();
        return nullptr;
    }
    return connection;
}

SqliteConnection::~SqliteConnection() {
    // Statements go first: sqlite3_close refuses with SQLITE_BUSY while any remain unfinalized.
    for (auto& [sql, st] : statements_) sqlite3_finalize(st);
    sqlite3_close(db_);
}

void SqliteConnection::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string what = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw StoreError(what);
    }
}

void SqliteConnection::Step(std::string_view sql) {
    sqlite3_stmt* st = Prepare(sql);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw StoreError(sqlite3_errmsg(db_));
}

std::string SqliteConnection::QueryText(const char* sql) {
    sqlite3_stmt* st = Prepare(sql);
    std::string out;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // The text must be copied before the reset, which invalidates the pointer; a NULL column
        // leaves the result empty.
        if (text) out.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
    }
    sqlite3_reset(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw StoreError(sqlite3_errmsg(db_));
    return out;
}

// The cache keeps ownership of the returned statement, so callers reset it but must not finalize
// it.
sqlite3_stmt* SqliteConnection::Prepare(std::string_view sql) {
    if (auto it = statements_.find(sql); it != statements_.end()) return it->second;
    std::string key(sql);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, key.c_str(), static_cast<int>(key.size()), &st, nullptr) != SQLITE_OK) {
        std::string what = sqlite3_errmsg(db_);
        sqlite3_finalize(st);
        throw StoreError(what);
    }
    statements_.emplace(std::move(key), st);
    return st;
}

bool SqliteConnection::LastFailureIsDamage() const {
    return IsDamage(sqlite3_extended_errcode(db_));
}

}  // namespace backend
