#pragma once

#include <stdexcept>
#include <string>

namespace backend {

// Raised by a store when a statement or a commit fails; the request that caused it answers 500.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace backend
