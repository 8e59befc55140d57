/*
 * A variant holder whose implicit constructors let a parameter list such as {player, id} mix C++
 * types. They narrow each argument to one of four kinds, and the getters convert on the way out.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace backend {

// One SQL value: NULL, integer, real or text. Kept dialect-neutral so another store can bind it too.
class DbValue {
public:
    using Variant = std::variant<std::monostate, std::int64_t, double, std::string>;

    DbValue() = default;
    DbValue(std::nullptr_t) {}
    // Takes bool as well, stored as 0 or 1.
    template <std::integral T>
    DbValue(T v) : value_(static_cast<std::int64_t>(v)) {}
    template <std::floating_point T>
    DbValue(T v) : value_(static_cast<double>(v)) {}
    DbValue(std::string v) : value_(std::move(v)) {}
    DbValue(std::string_view v) : value_(std::string(v)) {}
    // A null pointer becomes empty text, not NULL; pass nullptr or an empty optional for NULL.
    DbValue(const char* v) : value_(std::string(v ? v : "")) {}
    template <class T>
    DbValue(const std::optional<T>& v) {
        // An empty optional leaves the default monostate, which is NULL.
        if (v) *this = DbValue(*v);
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    std::int64_t AsInt(std::int64_t fallback = 0) const;
    double AsReal(double fallback = 0.0) const;
    std::string AsText(const std::string& fallback = {}) const;
    const Variant& raw() const { return value_; }

private:
    Variant value_;
};

}  // namespace backend
