#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <string>
#include <unordered_map>

#include "tools/backend/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// SQLite behind the Store contract: one connection in WAL mode, serialised by a mutex, with prepared
// statements cached by their text. WAL with synchronous=NORMAL keeps every committed write across a
// killed process; `durable` (synchronous=FULL) also keeps it across a power loss, at the cost of an
// fsync per commit. Checkpoints (copying the log into the database file, with its fsync) run on a
// second connection in a background thread, so no request waits for one.
class SqliteStore : public Store {
public:
    SqliteStore() = default;
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Opens (creating when missing) the database file and its schema. False with `error` set on failure.
    bool Open(const std::filesystem::path& file, bool durable, std::string& error);
    void Close();

    void Write(const std::function<void(Transaction&)>& work) override;
    void Read(const std::function<void(Transaction&)>& work) override;

    // Used by the transaction object; not part of the Store contract.
    sqlite3_stmt* Prepare(std::string_view sql);
    sqlite3* handle() const { return db_; }

private:
    void Run(const char* begin, const std::function<void(Transaction&)>& work);
    void ExecPlain(const char* sql);
    void CreateSchema();
    void CheckpointLoop(std::filesystem::path file);
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;

    std::thread checkpointer_;
    std::mutex checkpoint_mutex_;
    std::condition_variable checkpoint_wake_;
    bool checkpoint_stop_ = false;
    std::atomic<int> wal_pages_{0};
};

}  // namespace backend
