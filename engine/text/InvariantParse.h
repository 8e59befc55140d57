#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text/NumberStyles.h"

namespace engine::text {

// Invariant-culture number reading: "." is the decimal point, "," the thousands separator, "-"
// and "+" the signs, "\u00a4" the currency symbol; white space is ASCII space, tab and line ends.
// Nothing is read from the machine's locale. Every reader gives nothing for text it cannot read.
class InvariantParse {
public:
    // Integers: a fraction is accepted only when all its digits are zero ("1.00" reads 1); an
    // exponent is applied exactly ("1e3" reads 1000); out of range gives nothing.
    static std::optional<std::int32_t> Int32(std::string_view text, NumberStyles styles = NumberStyles::Integer);
    static std::optional<std::int64_t> Int64(std::string_view text, NumberStyles styles = NumberStyles::Integer);

    // Floating point, correctly rounded from the decimal text; magnitudes beyond the type read as
    // infinity, tiny ones as zero. "NaN", "Infinity" and "-Infinity" (any letter case) are read too.
    static std::optional<double> Double(std::string_view text,
                                        NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
    static std::optional<float> Float(std::string_view text,
                                      NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
};

}  // namespace engine::text
