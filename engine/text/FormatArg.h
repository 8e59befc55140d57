#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::text {

// One argument of a composite format: a number keeps its kind (integer, float or double) so
// that "{0:00}" and "{0:0.00}" format it as the engine would; text ignores format strings.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Text };

    template <std::signed_integral T>
    FormatArg(T v) : kind_(Kind::Signed), signed_(v), bytes_(static_cast<int>(sizeof(T))) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) FormatArg(T v)
        : kind_(Kind::Unsigned), unsigned_(v), bytes_(static_cast<int>(sizeof(T))) {}
    FormatArg(bool v) : kind_(Kind::Bool), signed_(v ? 1 : 0) {}
    FormatArg(float v) : kind_(Kind::Float), real_(v) {}
    FormatArg(double v) : kind_(Kind::Double), real_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v != nullptr ? v : "") {}

    // The argument's text for a format string (empty: its default text).
    std::string Format(std::string_view format) const;

private:
    Kind kind_;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double real_ = 0;
    int bytes_ = 8;
    std::string_view text_;
};

}  // namespace engine::text
