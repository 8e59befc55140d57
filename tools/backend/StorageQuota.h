#pragma once

#include <cstdint>

#include "tools/backend/Transaction.h"

namespace backend {

// What one player may keep on the server (preferences and replays together), so that a single
// account cannot fill the disk. Checked inside the write that adds data, after the write: going over
// throws HttpError(507) and the whole write rolls back.
class StorageQuota {
public:
    static std::int64_t Used(Transaction& tx, std::int64_t player);
    static void Check(Transaction& tx, std::int64_t player, std::int64_t limit_bytes);
};

}  // namespace backend
