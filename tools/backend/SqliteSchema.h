#pragma once

#include "tools/backend/SqliteConnection.h"

namespace backend {

// The backend's tables, created on a new file and brought up to date on an older one, in one
// transaction: a failed upgrade leaves the file as it was.
class SqliteSchema {
public:
    static constexpr int kVersion = 2;
    // Throws StoreError on failure, or when the file was written by a newer schema.
    static void Apply(SqliteConnection& db);
};

}  // namespace backend
