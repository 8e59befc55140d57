/*
 * Keeps typed preferences in one SQLite table through four prepared statements that live as long
 * as the connection. The public methods that read or change data take the mutex, then call private
 * helpers, which expect it held and must not lock it again. Reads go through Lookup and sets
 * through Write; both try at most twice, because Recover may swap a damaged file for a fresh store
 * in between. A null db_ marks a store that is not open.
 */
#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>

#include "engine/core/Debug.h"
#include "engine/storage/Files.h"

namespace engine::storage {
namespace fs = std::filesystem;
namespace {

// SQLite binds a null pointer as NULL; an empty view must still be an empty text.
const char* TextData(std::string_view text) {
    return text.data() != nullptr ? text.data() : "";
}

// The value column has no declared type, so SQLite keeps what was bound without converting it;
// kind says how to read it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

bool IsCorruption(int code) {
    // Extended codes carry the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff is 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs a statement that may return one text row (pragmas); the row's text goes to `firstRow`.
int Run(sqlite3* db, const char* sql, std::string* firstRow = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        if (firstRow != nullptr) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            *firstRow = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

// file_ is built from folder_, so folder_ must stay declared before it. A database that cannot be
// opened leaves db_ null.
PreferenceStore::PreferenceStore(fs::path folder) : folder_(std::move(folder)), file_(folder_ / kFileName) {
    std::lock_guard lock(mutex_);
    Open();
}

PreferenceStore::~PreferenceStore() {
    std::lock_guard lock(mutex_);
    Close();
}

bool PreferenceStore::isOpen() const {
    return db_ != nullptr;
}

// Statements go first, since sqlite3_close refuses a connection that still has some. Finalizing
// null does nothing, so this also cleans up a half-finished open.
void PreferenceStore::Close() {
    for (sqlite3_stmt** s : {&get_, &set_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

bool PreferenceStore::OpenOnce(bool& corrupt, std::string& reason) {
    corrupt = false;
    int rc =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The message is taken before Close frees the connection it belongs to. Corruption is not
    // logged here, since after a first attempt Open goes on to MoveAsideCorrupt, which logs it.
    auto fail = [&](int code, std::string what) {
        corrupt = IsCorruption(code);
        if (db_ != nullptr) what += std::string(": ") + sqlite3_errmsg(db_);
        reason = std::move(what);
        Close();
        if (!corrupt) Debug::LogError("Preference store \"" + file_.string() + "\" cannot be opened (" + reason + ")");
        return false;
    };
    if (rc != SQLITE_OK) return fail(rc, "open");
    sqlite3_extended_result_codes(db_, 1);
    std::string mode;
    if ((rc = Run(db_, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail(rc, "journal mode");
    if ((rc = Run(db_, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc, "synchronous");
    std::string check;
    if ((rc = Run(db_, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc, "integrity check");
    if (check != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + check);
    if ((rc = Run(db_, kSchema)) != SQLITE_OK) return fail(rc, "schema");
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&get_, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&set_,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (auto [slot, sql] : statements) {
        // A table of another shape under our name is as unusable as a damaged file.
        if ((rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr)) != SQLITE_OK) {
            // The real code may be a plain SQLITE_ERROR, so SQLITE_CORRUPT is passed to send the
            // file down the move-aside path.
            return fail(SQLITE_CORRUPT, "unexpected table layout");
        }
    }
    return true;
}

// Needs the connection closed. Takes the first free name: prefs.sqlite.corrupt-1700000000000, then
// the same with -1, then -2.
void PreferenceStore::MoveAsideCorrupt(std::string_view reason) {
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    fs::path target = file_;
    target += ".corrupt-" + std::to_string(ms.count());
    for (int n = 1; Files::FileExists(target); ++n) {
        target = file_;
        target += ".corrupt-" + std::to_string(ms.count()) + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(file_, target, ec);
    // SQLite finds these files by name beside the database. Moving them keeps old journal data
    // away from the fresh file, and the same suffix keeps them paired with the moved one.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path from = file_;
        from += suffix;
        fs::path to = target;
        to += suffix;
        std::error_code ignored;
        if (fs::exists(from, ignored)) fs::rename(from, to, ignored);
    }
    if (ec) {
        Debug::LogError("Preference store \"" + file_.string() +
                        "\" is damaged and could not be moved aside: " + ec.message());
    } else {
        Debug::LogError("Preference store \"" + file_.string() + "\" was damaged (" + std::string(reason) +
                        "); moved aside to \"" + target.string() + "\" and started empty");
    }
}

// Moves a damaged file aside and tries once more; a second failure leaves the store closed.
bool PreferenceStore::Open() {
    bool corrupt = false;
    std::string reason;
    if (!Files::CreateDirectory(folder_)) return false;
    if (OpenOnce(corrupt, reason)) return true;
    if (!corrupt) return false;
    MoveAsideCorrupt(reason);
    return OpenOnce(corrupt, reason);
}

// True means a fresh, empty store is open and the caller may retry. Errors other than corruption,
// such as a full disk, are logged and leave the file and connection as they are.
bool PreferenceStore::Recover(int code, std::string_view during) {
    std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "closed";
    if (!IsCorruption(code)) {
        Debug::LogError("Preference store " + std::string(during) + " failed: " + message);
        return false;
    }
    Close();
    MoveAsideCorrupt(message);
    return Open();
}

// Returns whether the key has a row, of whatever kind; onRow runs only then. A retry binds again
// because Recover has replaced the statements.
template <class Fn>
bool PreferenceStore::Lookup(std::string_view key, Fn&& onRow) {
    for (int attempt = 0; attempt < 2 && db_ != nullptr; ++attempt) {
        sqlite3_bind_text(get_, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
        int rc = sqlite3_step(get_);
        bool found = rc == SQLITE_ROW;
        // Must run before the reset, which ends the life of the column pointers.
        if (found) onRow(get_);
        sqlite3_reset(get_);
        sqlite3_clear_bindings(get_);
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) return found;
        if (!Recover(rc, "read")) return false;
    }
    return false;
}

// value must point to the type that kind names: int, float or std::string_view. Each step is its
// own transaction, so SQLITE_DONE means the row is committed.
bool PreferenceStore::Write(std::string_view key, Kind kind, const void* value) {
    if (db_ == nullptr) {
        Debug::LogError("Preference store is not available; \"" + std::string(key) + "\" was not saved");
        return false;
    }
    for (int attempt = 0; attempt < 2 && db_ != nullptr; ++attempt) {
        sqlite3_bind_text(set_, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(set_, 2, static_cast<int>(kind));
        switch (kind) {
            case Kind::Int:
                sqlite3_bind_int64(set_, 3, *static_cast<const int*>(value));
                break;
            case Kind::Float:
                // A double holds each finite float exactly, so the cast back in GetFloat gives the
                // same value.
                sqlite3_bind_double(set_, 3, static_cast<double>(*static_cast<const float*>(value)));
                break;
            case Kind::String: {
                const auto* text = static_cast<const std::string_view*>(value);
                sqlite3_bind_text(set_, 3, TextData(*text), static_cast<int>(text->size()), SQLITE_STATIC);
                break;
            }
        }
        int rc = sqlite3_step(set_);
        sqlite3_reset(set_);
        sqlite3_clear_bindings(set_);
        if (rc == SQLITE_DONE) return true;
        if (!Recover(rc, "write")) return false;
    }
    return false;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) {
    std::lock_guard lock(mutex_);
    int result = defaultValue;
    // Kinds are not converted: after SetFloat("volume", 0.5f), GetInt("volume", 7) finds kind 1,
    // not 0, and returns 7.
    Lookup(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_int(row, 0) == static_cast<int>(Kind::Int))
            result = static_cast<int>(sqlite3_column_int64(row, 1));
    });
    return result;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    std::lock_guard lock(mutex_);
    float result = defaultValue;
    Lookup(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_int(row, 0) == static_cast<int>(Kind::Float)) {
            result = static_cast<float>(sqlite3_column_double(row, 1));
        }
    });
    return result;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::lock_guard lock(mutex_);
    std::string result(defaultValue);
    Lookup(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_int(row, 0) == static_cast<int>(Kind::String)) {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 1));
            // The explicit size keeps embedded zero bytes; the copy is made before Lookup resets
            // the row.
            int size = sqlite3_column_bytes(row, 1);
            result.assign(text != nullptr ? text : "", static_cast<std::size_t>(size));
        }
    });
    return result;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    Write(key, Kind::Int, &value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(mutex_);
    Write(key, Kind::Float, &value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    Write(key, Kind::String, &value);
}

bool PreferenceStore::HasKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    return Lookup(key, [](sqlite3_stmt*) {});
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    // Deleting an absent key also ends in SQLITE_DONE. After a recovery the retry runs on an empty
    // store. A closed store is skipped without a log, unlike in Write.
    for (int attempt = 0; attempt < 2 && db_ != nullptr; ++attempt) {
        sqlite3_bind_text(delete_, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
        int rc = sqlite3_step(delete_);
        sqlite3_reset(delete_);
        sqlite3_clear_bindings(delete_);
        if (rc == SQLITE_DONE || !Recover(rc, "delete")) return;
    }
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    for (int attempt = 0; attempt < 2 && db_ != nullptr; ++attempt) {
        int rc = sqlite3_step(deleteAll_);
        sqlite3_reset(deleteAll_);
        if (rc == SQLITE_DONE || !Recover(rc, "delete all")) return;
    }
}

void PreferenceStore::Save() {
    std::lock_guard lock(mutex_);
    if (db_ == nullptr) return;
    // PASSIVE copies what it can without waiting for other connections. After a recovery the store
    // is empty, so there is nothing to retry.
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) Recover(rc, "save");
}

}  // namespace engine::storage
