#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/backend/DbRow.h"
#include "tools/backend/DbValue.h"

namespace backend {

// The work inside one store transaction. SQL uses "?" placeholders and the portable subset that both
// SQLite and PostgreSQL accept (ON CONFLICT upserts, RETURNING, window functions); values are always
// bound, never spliced into the text. Failures throw StoreError and roll the whole transaction back.
class Transaction {
public:
    virtual ~Transaction() = default;

    // Runs a statement and answers the number of rows it changed.
    virtual std::int64_t Exec(std::string_view sql, const std::vector<DbValue>& params = {}) = 0;
    virtual std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params = {}) = 0;

    std::optional<DbRow> QueryOne(std::string_view sql, const std::vector<DbValue>& params = {});
};

}  // namespace backend
