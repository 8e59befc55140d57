#pragma once

#include "tools/backend/SqliteConnection.h"
#include "tools/backend/Transaction.h"

namespace backend {

// The Transaction contract on one SQLite connection; the store begins and ends the transaction.
class SqliteTransaction : public Transaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection) : connection_(connection) {}

    std::int64_t Exec(std::string_view sql, const std::vector<DbValue>& params) override;
    std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params) override;

private:
    struct sqlite3_stmt* Bind(std::string_view sql, const std::vector<DbValue>& params);
    void Finish(struct sqlite3_stmt* st, int rc);

    SqliteConnection& connection_;
};

}  // namespace backend
