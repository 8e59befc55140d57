/*
 * Each getter tries its own kind first, then converts between kinds, and gives the fallback when
 * nothing fits.
 */
#include "tools/backend/DbValue.h"

namespace backend {

std::int64_t DbValue::AsInt(std::int64_t fallback) const {
    if (auto i = std::get_if<std::int64_t>(&value_)) return *i;
    // Drops the fraction toward zero: 2.9 gives 2, -2.9 gives -2. Text is not parsed, so "42"
    // gives the fallback.
    if (auto d = std::get_if<double>(&value_)) return static_cast<std::int64_t>(*d);
    return fallback;
}

double DbValue::AsReal(double fallback) const {
    if (auto d = std::get_if<double>(&value_)) return *d;
    if (auto i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
    return fallback;
}

std::string DbValue::AsText(const std::string& fallback) const {
    if (auto s = std::get_if<std::string>(&value_)) return *s;
    if (auto i = std::get_if<std::int64_t>(&value_)) return std::to_string(*i);
    // Six decimals: 1.5 gives "1.500000".
    if (auto d = std::get_if<double>(&value_)) return std::to_string(*d);
    return fallback;
}

}  // namespace backend
