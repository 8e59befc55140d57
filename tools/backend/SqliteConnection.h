#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// One SQLite connection with its prepared statements cached by their text. Used by one thread at a
// time: the store hands each request its own.
class SqliteConnection {
public:
    // Opens `file` (creating it when `create`) with the store's settings. Null with `error` set on
    // failure; `damaged` tells whether the file itself is broken rather than unreachable.
    static std::unique_ptr<SqliteConnection> Open(const std::filesystem::path& file, bool create, bool durable,
                                                  std::string& error, bool& damaged);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    sqlite3* handle() const { return db_; }
    // Runs statements without results; throws StoreError.
    void Exec(const char* sql);
    // Runs one statement without results through the statement cache (BEGIN, COMMIT and the like,
    // which sqlite3_exec would parse again on every call); throws StoreError.
    void Step(std::string_view sql);
    // The first column of the first row as text, "" when there is none; throws StoreError.
    std::string QueryText(const char* sql);
    sqlite3_stmt* Prepare(std::string_view sql);
    // Whether the last failure says the file is corrupt or not a database at all.
    bool LastFailureIsDamage() const;

private:
    explicit SqliteConnection(sqlite3* db) : db_(db) {}

    // Looked up by the caller's text as it is: a request runs several statements, and a key string
    // made for each look-up was an allocation apiece.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    sqlite3* db_;
    std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> statements_;
};

}  // namespace backend
