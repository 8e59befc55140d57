/*
 * Builds the single-row look-up on Query, which still fetches every row the statement yields.
 */
#include "tools/backend/Transaction.h"

namespace backend {

std::optional<DbRow> Transaction::QueryOne(std::string_view sql, const std::vector<DbValue>& params) {
    auto rows = Query(sql, params);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

}  // namespace backend
