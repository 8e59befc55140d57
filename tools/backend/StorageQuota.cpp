/*
 * Sums a player's stored bytes afresh at each check, through the caller's transaction, so rows
 * that transaction has already written are counted.
 */
#include "tools/backend/StorageQuota.h"

#include <string>

#include "tools/backend/HttpError.h"

namespace backend {

std::int64_t StorageQuota::Used(Transaction& tx, std::int64_t player) {
    // The casts to BLOB make length count bytes, not characters; COALESCE turns a null value or a
    // player without rows into 0.
    auto row = tx.QueryOne(
        "SELECT (SELECT COALESCE(SUM(length(CAST(key AS BLOB)) + COALESCE(length(CAST(value AS BLOB)), 0)), 0) "
        "FROM preferences WHERE player_id=?), "
        "(SELECT COALESCE(SUM(bytes), 0) FROM replays WHERE player_id=?)",
        {player, player});
    return row ? row->Int(0) + row->Int(1) : 0;
}

void StorageQuota::Check(Transaction& tx, std::int64_t player, std::int64_t limit_bytes) {
    const std::int64_t used = Used(tx, player);
    // Use exactly at the limit still passes.
    if (used > limit_bytes)
        throw HttpError(507, "storage quota exceeded: this would keep " + std::to_string(used) +
                                 " bytes of preferences and replays for the player, the limit is " +
                                 std::to_string(limit_bytes));
}

}  // namespace backend
