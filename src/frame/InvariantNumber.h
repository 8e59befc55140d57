#pragma once

#include <optional>
#include <string_view>

namespace mx {

// Reads numbers the way the invariant culture does, with a chosen set of allowed styles.
// The stored and downloaded data of the game was written by such readers, so these rules are part
// of the data formats: "Any" style accepts surrounding white space, a leading or trailing sign,
// parentheses for a negative, thousands separators (","), a decimal point and an exponent.
class InvariantNumber {
public:
    struct Styles {
        bool trailingSign = false;
        bool parentheses = false;
        bool thousands = false;
        bool decimalPoint = false;
        bool exponent = false;
    };

    static constexpr Styles Any{true, true, true, true, true};
    static constexpr Styles Float{false, false, false, true, true};           // float reader default
    static constexpr Styles FloatThousands{false, false, true, true, true};   // value conversion of text
    static constexpr Styles Integer{false, false, false, false, false};       // plain int reader

    InvariantNumber() = delete;

    // A decimal in the range of the 96-bit decimal, converted to float; nothing when unreadable.
    static std::optional<float> ParseDecimalAsFloat(std::string_view text, Styles styles);
    // A float as the float reader parses it; nothing when unreadable.
    static std::optional<float> ParseFloat(std::string_view text, Styles styles);
    // A 32-bit int; a fraction is accepted only when all its digits are zero; nothing when
    // unreadable or out of range.
    static std::optional<int> ParseInt(std::string_view text, Styles styles);
};

}  // namespace mx
