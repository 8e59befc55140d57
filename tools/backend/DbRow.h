/*
 * Typed reads over one row, all going through `at`, so a NULL column and a missing one behave
 * alike: the plain getters give the fallback, the Opt ones give nullopt.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/backend/DbValue.h"

namespace backend {

// One result row; out-of-range columns read as NULL so a schema slip degrades instead of crashing.
class DbRow {
public:
    DbRow() = default;
    explicit DbRow(std::vector<DbValue> values) : values_(std::move(values)) {}

    std::size_t size() const { return values_.size(); }
    // The reference points into this row or at a static NULL; don't keep it beyond the row's life.
    const DbValue& at(std::size_t i) const;
    bool IsNull(std::size_t i) const { return at(i).IsNull(); }
    std::int64_t Int(std::size_t i, std::int64_t fallback = 0) const { return at(i).AsInt(fallback); }
    double Real(std::size_t i, double fallback = 0.0) const { return at(i).AsReal(fallback); }
    std::string Text(std::size_t i, const std::string& fallback = {}) const { return at(i).AsText(fallback); }
    std::optional<std::int64_t> OptInt(std::size_t i) const;
    std::optional<std::string> OptText(std::size_t i) const;

private:
    std::vector<DbValue> values_;
};

}  // namespace backend
