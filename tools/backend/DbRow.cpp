/*
 * Any index past the row's end resolves to one shared static NULL, so `at` has something to refer
 * to without allocating.
 */
#include "tools/backend/DbRow.h"

namespace backend {

const DbValue& DbRow::at(std::size_t i) const {
    static const DbValue kNull;
    return i < values_.size() ? values_[i] : kNull;
}

std::optional<std::int64_t> DbRow::OptInt(std::size_t i) const {
    if (IsNull(i)) return std::nullopt;
    return Int(i);
}

std::optional<std::string> DbRow::OptText(std::size_t i) const {
    if (IsNull(i)) return std::nullopt;
    return Text(i);
}

}  // namespace backend
