#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::storage {

// The key-value preference store of ints, floats and strings, kept in one SQLite file (WAL mode)
// in a folder. Each set is committed before it returns, so it survives the process being killed
// right after. Keys and values only ever reach SQLite as bound parameters of prepared statements.
//
// A value stored under another type reads as the caller's default. A file that is not a valid
// database is moved aside ("<file>.corrupt-<ms>", with its journal files) with a logged error and
// a fresh store starts; nothing else in the folder is touched. When the store cannot be opened
// at all, reads give defaults and writes log an error.
class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    explicit PreferenceStore(std::filesystem::path folder);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool isOpen() const;
    const std::filesystem::path& file() const { return file_; }

    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Folds the write-ahead log into the main file; every set is already durable without it.
    void Save();

private:
    enum class Kind { Int = 0, Float = 1, String = 2 };

    bool Open();
    void Close();
    bool OpenOnce(bool& corrupt, std::string& reason);
    void MoveAsideCorrupt(std::string_view reason);
    bool Recover(int code, std::string_view during);
    bool Write(std::string_view key, Kind kind, const void* value);
    template <class Fn>
    bool Lookup(std::string_view key, Fn&& onRow);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine::storage
