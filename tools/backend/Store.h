#pragma once

#include <cstdint>
#include <functional>

#include "tools/backend/Transaction.h"

namespace backend {

// The backend's whole storage contract: run work inside a read or a write transaction. A write either
// commits completely before Write returns or leaves nothing behind. SQLite implements it today; a
// PostgreSQL store only has to provide the same two calls and its own schema.
class Store {
public:
    virtual ~Store() = default;

    virtual void Write(const std::function<void(Transaction&)>& work) = 0;
    virtual void Read(const std::function<void(Transaction&)>& work) = 0;
    // Grows after every write transaction has ended (committed or rolled back), never before, and never
    // takes a value twice, even across stores: what was read while it kept one value is still what the
    // store holds while it keeps it.
    virtual std::uint64_t Writes() const = 0;
};

}  // namespace backend
