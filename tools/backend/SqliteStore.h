#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/backend/SqliteConnection.h"
#include "tools/backend/Store.h"

struct sqlite3;

namespace backend {

// SQLite behind the Store contract, in WAL mode with a connection per concurrent request (a server
// worker keeps one for its HTTP connection, see ConnectionScope): reads run
// side by side, writes take one process-wide lock (SQLite admits one writer at a time anyway, and
// waiting on our lock is cheaper and fairer than SQLite's sleeping busy handler). WAL with
// synchronous=NORMAL keeps every committed write across a killed process; `durable`
// (synchronous=FULL) also keeps it across a power loss, at the cost of an fsync per commit.
// Checkpoints (copying the log into the database file, with its fsync) run on their own connection in
// a background thread, so no request waits for one.
class SqliteStore : public Store {
public:
    SqliteStore() = default;
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Opens (creating when missing) the database file, checks its integrity and brings its schema up to
    // date. A damaged file is moved aside (see Recovery) and a fresh one started; false with `error` set
    // when no usable database could be had.
    bool Open(const std::filesystem::path& file, bool durable, std::string& error);
    void Close();
    // After Open: the text of an error line when the file was damaged and moved aside, else "".
    const std::string& Recovery() const { return recovery_; }

    // While the returned handle lives, the calling thread keeps the connection its first transaction
    // takes and runs its later ones on it instead of taking one from the idle list each time (a server
    // worker holds one for the life of its HTTP connection: a connection per worker). The handle must
    // be dropped on the same thread, before the store closes.
    static std::shared_ptr<void> ConnectionScope();

    void Write(const std::function<void(Transaction&)>& work) override;
    void Read(const std::function<void(Transaction&)>& work) override;
    std::uint64_t Writes() const override;

private:
    std::unique_ptr<SqliteConnection> Connect(std::string& error);
    std::unique_ptr<SqliteConnection> Acquire();
    void Release(std::unique_ptr<SqliteConnection> connection);
    void Run(const char* begin, const std::function<void(Transaction&)>& work);
    bool OpenChecked(std::string& error, bool& damaged);
    bool MoveAside(std::string& error);
    void CheckpointLoop();
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);

    std::filesystem::path file_;
    bool durable_ = false;
    std::string recovery_;
    std::atomic<bool> open_{false};

    std::mutex pool_mutex_;
    std::vector<std::unique_ptr<SqliteConnection>> idle_;
    std::mutex write_mutex_;

    std::thread checkpointer_;
    std::mutex checkpoint_mutex_;
    std::condition_variable checkpoint_wake_;
    bool checkpoint_stop_ = false;
    std::atomic<int> wal_pages_{0};
};

}  // namespace backend
