/*
 * Lays numbers out as invariant-culture text from their decimal digits. The entry points at the
 * end pack a value into a Source and call Run, which answers NaN and infinities first, then tries
 * the format as a standard one and otherwise goes to Custom. The standard branches ask the Source
 * for digits taken the way that format needs and pass them to Fixed, Scientific, General or Hex.
 * Throughout, a DecimalDigits is read as 0.digits times ten to the power scale, so scale counts
 * the digits before the point: 12.5 is "125" with scale 2.
 */
#include "engine/text/NumberFormat.h"

#include <cmath>
#include <optional>

#include "engine/text/detail/DecimalDigits.h"

namespace engine::text {
namespace {

using detail::DecimalDigits;

// A float is stored widened to double, so the kind is what remembers how many of its digits count.
enum class Kind { Integer, Float, Double };

// What is being formatted, with enough of the original to take digits in each format's way.
struct Source {
    Kind kind = Kind::Integer;
    double real = 0;
    // Either this or unsignedInteger holds an integer value, chosen by isUnsigned; the real kinds
    // leave both at zero.
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    bool isUnsigned = false;
    // Width of the caller's integer type, which Hex needs to drop sign-extension bits.
    int bytes = 8;

    int TypePrecision() const { return kind == Kind::Float ? 7 : 15; }

    // Integers keep all their digits. A real is cut to its type's precision, so the tail of a
    // widened 0.1f (0.10000000149...) is gone before a format rounds to its own decimals.
    DecimalDigits Exact() const {
        if (kind == Kind::Integer) {
            return isUnsigned ? DecimalDigits::Unsigned(unsignedInteger) : DecimalDigits::Integer(integer);
        }
        return DecimalDigits::Significant(real, TypePrecision());
    }
    DecimalDigits Shortest() const {
        // The cast back matters: searched as a double, the widened 0.1f would need many more
        // digits than "0.1" to read back.
        if (kind == Kind::Float) return DecimalDigits::Shortest(static_cast<float>(real));
        if (kind == Kind::Double) return DecimalDigits::Shortest(real);
        return Exact();
    }
    // For G with a precision. A real is taken afresh from the value, not from the digits of Exact,
    // so a precision above 7 or 15 can show more of it.
    DecimalDigits SignificantDigits(int count) const {
        if (kind == Kind::Integer) {
            DecimalDigits d = Exact();
            d.RoundAt(count);
            return d;
        }
        return DecimalDigits::Significant(real, count);
    }
};

std::string Group(const std::string& integerPart) {
    std::string out;
    int n = static_cast<int>(integerPart.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in wherever a multiple of three digits is still to come: for "1234567" that
        // is before index 1 and index 4, giving "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integerPart[static_cast<std::size_t>(i)];
    }
    return out;
}

// Positions outside the stored digits read as zero on both sides. For 0.05 (digits "5", scale -1)
// the first decimal is index -1, a '0', and the second is index 0, the '5'.
char DigitAt(const DecimalDigits& d, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < d.digits.size() ? d.digits[static_cast<std::size_t>(index)]
                                                                           : '0';
}

// Fixed notation of already-rounded digits.
std::string Fixed(DecimalDigits d, int decimals, bool grouping) {
    // RoundAt takes a count of digits to keep from the front, hence integer digits plus decimals:
    // 2.675 has scale 1, so two decimals keep three digits.
    d.RoundAt(d.scale + decimals);
    // Must follow the rounding, since -0.001 becomes zero only there and would otherwise print as
    // "-0.00".
    if (d.IsZero()) d.negative = false;
    std::string integerPart;
    if (d.scale <= 0) {
        integerPart = "0";
    } else {
        for (int i = 0; i < d.scale; ++i) integerPart += DigitAt(d, i);
    }
    std::string out = d.negative ? "-" : "";
    out += grouping ? Group(integerPart) : integerPart;
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) out += DigitAt(d, d.scale + i);
    }
    return out;
}

std::string Exponent(int exponent, int minDigits, bool plusSign) {
    std::string out;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (plusSign) {
        out += '+';
    }
    std::string digits = std::to_string(exponent);
    // The sign is not counted in the width, and longer exponents are kept whole: 5 with two digits
    // gives "05", 120 stays "120".
    if (static_cast<int>(digits.size()) < minDigits)
        out += std::string(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return out + digits;
}

std::string Scientific(DecimalDigits d, int precision, char expChar) {
    // One digit stands before the point, so precision + 1 are kept. Rounding may carry into a new
    // leading digit, which is why the exponent is worked out from scale only afterwards.
    d.RoundAt(precision + 1);
    if (d.IsZero()) d.negative = false;
    std::string out = d.negative ? "-" : "";
    out += d.IsZero() ? '0' : d.digits[0];
    if (precision > 0) {
        out += '.';
        for (int i = 1; i <= precision; ++i) out += DigitAt(d, i);
    }
    int exponent = d.IsZero() ? 0 : d.scale - 1;
    return out + expChar + Exponent(exponent, 3, true);
}

// General notation of digits that carry no trailing zeros; `threshold` is the longest integer
// part written without an exponent.
std::string General(const DecimalDigits& d, int threshold, char expChar) {
    // Negative zero keeps its sign here, unlike in Fixed and Scientific.
    if (d.IsZero()) return d.negative ? "-0" : "0";
    std::string out = d.negative ? "-" : "";
    int n = static_cast<int>(d.digits.size());
    // Scale is one more than the printed exponent: 0.0001 has scale -3 and stays fixed, 0.00001
    // has scale -4 and becomes "1E-05".
    if (d.scale > threshold || d.scale < -3) {
        out += d.digits[0];
        if (n > 1) out += '.' + d.digits.substr(1);
        return out + expChar + Exponent(d.scale - 1, 2, true);
    }
    if (d.scale <= 0) {
        out += "0.";
        out += std::string(static_cast<std::size_t>(-d.scale), '0');
        out += d.digits;
    } else if (d.scale >= n) {
        out += d.digits;
        out += std::string(static_cast<std::size_t>(d.scale - n), '0');
    } else {
        out += d.digits.substr(0, static_cast<std::size_t>(d.scale));
        out += '.';
        out += d.digits.substr(static_cast<std::size_t>(d.scale));
    }
    return out;
}

std::string Hex(const Source& s, int minDigits, bool upper) {
    std::uint64_t bits = s.isUnsigned ? s.unsignedInteger : static_cast<std::uint64_t>(s.integer);
    // A negative value arrives sign-extended to 64 bits; the mask cuts it to its own width, so a
    // 32-bit -1 gives FFFFFFFF. Eight bytes must skip this, because shifting a 64-bit value by 64
    // is undefined.
    if (s.bytes < 8) bits &= (std::uint64_t{1} << (s.bytes * 8)) - 1;
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // Runs at least once, so zero gives "0" and not an empty text.
    do {
        out.insert(out.begin(), alphabet[bits & 15]);
        bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(out.size()) < minDigits) out.insert(0, static_cast<std::size_t>(minDigits) - out.size(), '0');
    return out;
}

// ---- custom formats ----

// The text of section `index` (0 positive, 1 negative, 2 zero), or nothing when absent or empty.
std::optional<std::string_view> Section(std::string_view format, int index) {
    int current = 0;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i <= format.size(); ++i) {
        // The end of the format acts as one more ';', which closes the last section, even inside
        // an unclosed quote.
        char c = i < format.size() ? format[i] : ';';
        bool end = i == format.size();
        if (!end && quote != 0) {
            if (c == quote) quote = 0;
            continue;
        }
        if (!end && (c == '\'' || c == '"')) {
            quote = c;
            continue;
        }
        // Skips the escaped character too, so "\;" does not split a section.
        if (!end && c == '\\') {
            ++i;
            continue;
        }
        if (c == ';' || end) {
            if (current == index) {
                std::string_view s = format.substr(start, i - start);
                if (s.empty()) return std::nullopt;
                return s;
            }
            ++current;
            start = i + 1;
            if (end) break;
        }
    }
    return std::nullopt;
}

// Works in two passes over the chosen section: the first counts placeholders and finds scaling and
// grouping, the second writes the text. Between them the digits are rounded to the decimals the
// section has room for.
std::string Custom(const Source& source, std::string_view format) {
    DecimalDigits d = source.Exact();
    bool negativeValue = d.negative && !d.IsZero();
    int sectionIndex = d.IsZero() ? 2 : (negativeValue ? 1 : 0);
    // A missing or empty section falls back to the first one, and if that is empty too, to the
    // whole format.
    std::string_view section = Section(format, sectionIndex).value_or(Section(format, 0).value_or(format));
    // A negative value shown by its own section gets no automatic minus; that section must spell
    // out any sign it wants.
    bool ownSection = Section(format, sectionIndex).has_value() && sectionIndex != 0;

    int digitCount = 0, decimalPos = -1, firstDigit = 0x7fffffff, lastDigit = 0, scaleAdjust = 0;
    int thousandPos = -1, thousandCount = 0;
    bool thousandSeps = false;
    // Runs a second time only when rounding turns the value into zero and a different zero section
    // exists. The counts are reset because they belong to the section just scanned.
    for (;;) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7fffffff;
        lastDigit = 0;
        scaleAdjust = 0;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        for (std::size_t i = 0; i < section.size(); ++i) {
            char c = section[i];
            switch (c) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // At this stage firstDigit is the number of placeholders before the first '0',
                    // and lastDigit the number up to and including the last one.
                    if (firstDigit == 0x7fffffff) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            // Commas in a row at the same place add up, so "0,," counts two. A
                            // comma at a later place proves the earlier one was for grouping and
                            // starts a new count.
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (i + 1 < section.size() && section[++i] != c) {
                    }
                    break;
                case '\\':
                    ++i;
                    break;
                default:
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas right before the point each divide by 1000: 1234567 in "0,," goes from scale
            // 7 to scale 1 and prints "1". Commas further left only turn grouping on.
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!d.IsZero()) {
            d.scale += scaleAdjust;
            // Keeps the integer digits plus one for each decimal placeholder. The scale must
            // already include '%' and commas: 0.125 in "0.0%" gets scale 2, keeps three digits and
            // prints "12.5%".
            d.RoundAt(d.scale + digitCount - decimalPos);
            // With "0.00;-0.00;nil", 0.001 starts in the first section, rounds to zero here and
            // prints "nil".
            if (d.IsZero()) {
                auto zeroSection = Section(format, 2);
                if (zeroSection && *zeroSection != section) {
                    section = *zeroSection;
                    ownSection = true;
                    continue;
                }
            }
        }
        break;
    }
    if (d.IsZero()) {
        d.negative = false;
        d.scale = 0;
    }

    // Recast as positions relative to the point, where 1 is the units place and 0 the first
    // decimal. For "#,##0.00" firstDigit becomes 1 and lastDigit -2: zeros are forced from the
    // units down to the second decimal.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    // digPos is the position about to be written, counting down. A positive adjust is the number
    // of integer digits without a placeholder of their own; a negative one is the number of
    // leading placeholders with no digit to show.
    int digPos = d.scale > decimalPos ? d.scale : decimalPos;
    int adjust = d.scale - decimalPos;
    std::size_t next = 0;  // next digit of d to write

    auto takeDigit = [&]() -> char { return next < d.digits.size() ? d.digits[next++] : '0'; };
    auto hasDigit = [&]() { return next < d.digits.size(); };

    std::string out;
    if (d.negative && !ownSection) out += '-';
    bool decimalWritten = false;
    // A comma follows positions 4, 7, 10 and so on; decimals sit at 0 and below, so they are never
    // grouped.
    auto groupAfter = [&](int pos) { return thousandSeps && pos > 1 && (pos - 1) % 3 == 0; };

    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        // 1234 in "0" writes 1, 2 and 3 here, and the placeholder then takes the 4. The point
        // triggers this as well, so ".00" does not lose the integer part.
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            // Integer digits beyond the placeholders all come out at the first one.
            while (adjust > 0) {
                out += takeDigit();
                if (groupAfter(digPos)) out += ',';
                --digPos;
                --adjust;
            }
        }
        switch (c) {
            case '#':
            case '0': {
                char ch = 0;
                // Before the first real digit, only positions from the first '0' placeholder on
                // are filled: 5 is "005" in "000" but "5" in "###".
                if (adjust < 0) {
                    ++adjust;
                    ch = digPos <= firstDigit ? '0' : 0;
                } else {
                    // Once the digits run out, zeros go on down to the last '0' placeholder, so
                    // 1234.5 in "#,##0.00" ends in ".50" while a trailing '#' writes nothing.
                    ch = hasDigit() ? takeDigit() : (digPos > lastDigit ? '0' : 0);
                }
                if (ch != 0) {
                    out += ch;
                    if (groupAfter(digPos)) out += ',';
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point is written only if a decimal is sure to follow: 5 in "0.##" prints
                // "5".
                if (lastDigit < 0 || (decimalPos < digitCount && hasDigit())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (i + 1 < section.size() && section[i + 1] != c) out += section[++i];
                ++i;
                break;
            case '\\':
                if (i + 1 < section.size()) out += section[++i];
                break;
            case '%':
                out += '%';
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

std::optional<std::string> Special(const Source& s) {
    if (s.kind == Kind::Integer) return std::nullopt;
    if (std::isnan(s.real)) return std::string("NaN");
    if (std::isinf(s.real)) return std::string(s.real < 0 ? "-Infinity" : "Infinity");
    return std::nullopt;
}

// Accepts one letter and at most two digits; anything else is left to Custom. A precision of -1
// means none was given, which lets each format apply its default.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || format.size() > 3) return false;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (std::size_t i = 1; i < format.size(); ++i) {
            if (format[i] < '0' || format[i] > '9') return false;
            precision = precision * 10 + (format[i] - '0');
        }
    }
    letter = c;
    return true;
}

// Special values must be answered first, because the steps after this take decimal digits and
// those exist only for finite numbers.
std::string Run(const Source& s, std::string_view format) {
    if (auto special = Special(s)) return *special;
    char letter = 0;
    int precision = -1;
    if (format.empty()) {
        letter = 'G';
    } else if (!ParseStandard(format, letter, precision)) {
        return Custom(s, format);
    }
    char upper = static_cast<char>(letter & ~0x20);
    switch (upper) {
        case 'G': {
            // "G0" is treated like plain "G".
            if (precision <= 0) {
                int threshold = s.kind == Kind::Integer ? 0x7fffffff : 0;
                DecimalDigits d = s.Shortest();
                // A double of 1e14 has scale 15 and prints in full; 1e15 has scale 16, above the
                // threshold of 15, and prints "1E+15". Integers never reach their threshold.
                if (s.kind != Kind::Integer) threshold = std::max(static_cast<int>(d.digits.size()), s.TypePrecision());
                return General(d, threshold, letter == 'g' ? 'e' : 'E');
            }
            return General(s.SignificantDigits(precision), precision, letter == 'g' ? 'e' : 'E');
        }
        case 'R':
            if (s.kind == Kind::Integer) return Fixed(s.Exact(), 0, false);
            return Run(s, "G");
        case 'F':
            return Fixed(s.Exact(), precision < 0 ? 2 : precision, false);
        case 'N':
            return Fixed(s.Exact(), precision < 0 ? 2 : precision, true);
        case 'E':
            return Scientific(s.Exact(), precision < 0 ? 6 : precision, letter);
        case 'P': {
            DecimalDigits d = s.Exact();
            // Multiplies by 100 by moving the point, which adds no binary rounding error.
            if (!d.IsZero()) d.scale += 2;
            std::string text = Fixed(d, precision < 0 ? 2 : precision, true);
            return text + " %";
        }
        case 'C': {
            std::string text = Fixed(s.Exact(), precision < 0 ? 2 : precision, true);
            // The sign goes before the currency symbol, so the minus written by Fixed is taken off
            // and put back in front.
            return text[0] == '-' ? "-\u00a4" + text.substr(1) : "\u00a4" + text;
        }
        case 'D': {
            DecimalDigits d = s.Exact();
            if (s.kind != Kind::Integer) d.RoundAt(d.scale);  // a fraction is rounded like "F0"
            std::string digits = Fixed(d, 0, false);
            // The precision counts digits only, so the sign is set aside while padding: -5 in "D3"
            // gives "-005".
            bool negative = !digits.empty() && digits[0] == '-';
            if (negative) digits.erase(0, 1);
            if (precision > static_cast<int>(digits.size()))
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            return (negative ? "-" : "") + digits;
        }
        case 'X':
            if (s.kind == Kind::Integer) return Hex(s, precision, letter == 'X');
            return Custom(s, format);
        default:
            return Custom(s, format);
    }
}

Source RealSource(double value, Kind kind) {
    Source s;
    s.kind = kind;
    s.real = value;
    return s;
}

}  // namespace

std::string NumberFormat::ToString(float value) {
    return Run(RealSource(value, Kind::Float), "G");
}
std::string NumberFormat::ToString(double value) {
    return Run(RealSource(value, Kind::Double), "G");
}

std::string NumberFormat::Format(float value, std::string_view format) {
    return Run(RealSource(value, Kind::Float), format);
}
std::string NumberFormat::Format(double value, std::string_view format) {
    return Run(RealSource(value, Kind::Double), format);
}

// The value comes in widened to 64 bits, so its original size has to travel along in bytes.
std::string NumberFormat::FormatSigned(std::int64_t value, std::string_view format, int bytes) {
    Source s;
    s.integer = value;
    s.bytes = bytes;
    return Run(s, format);
}

std::string NumberFormat::FormatUnsigned(std::uint64_t value, std::string_view format, int bytes) {
    Source s;
    s.unsignedInteger = value;
    s.isUnsigned = true;
    s.bytes = bytes;
    return Run(s, format);
}

}  // namespace engine::text
