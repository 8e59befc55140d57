/*
 * Converts one JSON value to a number, bool or text, dispatching on the kind the value has in the
 * document. Integers of all kinds go through one sign-and-magnitude range check, so a single
 * routine serves each integer width. Where blank text is met, the number and bool readers set keep
 * and return true without giving a value; the caller must test keep before it uses the output.
 * Failures go through ctx.Fail, which adds the current path and returns false.
 */
#include "engine/json/JsonScalars.h"

#include <cmath>
#include <limits>

#include "engine/text/InvariantParse.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Rounding.h"

namespace engine::json {
namespace {

// True for empty text as well, because the search then finds nothing either.
bool IsBlank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Folds only the first argument, so the second must already be lower case: ("TRUE", "true")
// matches, ("true", "TRUE") does not.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (x != b[i]) return false;
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

// The words, article included, complete messages of the form "expected a bool, got an array".
const char* JsonScalars::TypeText(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a fraction";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unknown value";
    }
}

// The caller passes the limits of its target type and picks an output by isNegative: outSigned for
// negative numbers, outUnsigned for the rest. The outputs are set only on success with keep false.
// Null is not accepted here, so callers that tolerate null must catch it first.
bool JsonScalars::ReadInteger(const Json& j, std::int64_t min, std::uint64_t max, std::int64_t& outSigned,
                              std::uint64_t& outUnsigned, bool& isNegative, bool& keep, JsonReadContext& ctx) {
    keep = false;
    isNegative = false;
    auto fits = [&](bool negative, std::uint64_t magnitude) {
        if (negative) {
            // Subtracting in unsigned arithmetic gives the magnitude of min without overflow, even
            // for the lowest 64-bit value. For min -128 the limit is 128, so -128 passes and -129
            // fails; for an unsigned target the limit is 0.
            std::uint64_t limit = min < 0 ? 0 - static_cast<std::uint64_t>(min) : 0;
            return magnitude <= limit;
        }
        return magnitude <= max;
    };
    auto take = [&](bool negative, std::uint64_t magnitude) {
        if (!fits(negative, magnitude)) return ctx.Fail("the number is out of range");
        isNegative = negative;
        outUnsigned = magnitude;
        // For a non-negative magnitude above the signed maximum this does not hold the real
        // number; outUnsigned does.
        outSigned = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
        return true;
    };
    switch (j.type()) {
        case Json::value_t::number_unsigned:
            return take(false, j.get<std::uint64_t>());
        case Json::value_t::number_integer: {
            std::int64_t v = j.get<std::int64_t>();
            // Negating after the cast to unsigned avoids the signed overflow that -v would have
            // for the lowest 64-bit value.
            return take(v < 0, v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v));
        }
        case Json::value_t::number_float: {
            // Rounding comes before the range check, so 255.4 still fits a maximum of 255, while
            // 255.5 becomes 256 and is refused.
            double r = text::Rounding::HalfEven(j.get<double>());
            // The bound is 2 to the power 64. The cast to an unsigned 64-bit integer below is
            // undefined for infinity, NaN and anything from that bound up, so they must be stopped
            // first.
            if (!std::isfinite(r) || std::fabs(r) >= 1.8446744073709552e19)
                return ctx.Fail("the number is out of range");
            bool negative = r < 0;
            return take(negative, static_cast<std::uint64_t>(std::fabs(r)));
        }
        case Json::value_t::string: {
            const auto& s = j.get_ref<const std::string&>();
            // Tested before parsing, as blank text would otherwise be reported as a bad integer.
            if (IsBlank(s)) {
                keep = true;
                return true;
            }
            auto v = text::InvariantParse::Int64(s, text::NumberStyles::Integer);
            if (!v) return ctx.Fail("\"" + s + "\" is not an integer");
            bool negative = *v < 0;
            return take(negative, negative ? 0 - static_cast<std::uint64_t>(*v) : static_cast<std::uint64_t>(*v));
        }
        default:
            return ctx.Fail(std::string("expected an integer, got ") + TypeText(j));
    }
}

bool JsonScalars::ReadDouble(const Json& j, double& out, bool& keep, JsonReadContext& ctx) {
    keep = false;
    if (j.is_number()) {
        out = j.get<double>();
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (IsBlank(s)) {
            keep = true;
            return true;
        }
        auto v = text::InvariantParse::Double(s, text::NumberStyles::Float | text::NumberStyles::AllowThousands);
        if (!v) return ctx.Fail("\"" + s + "\" is not a number");
        out = *v;
        return true;
    }
    return ctx.Fail(std::string("expected a number, got ") + TypeText(j));
}

bool JsonScalars::ReadBool(const Json& j, bool& out, bool& keep, JsonReadContext& ctx) {
    keep = false;
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    if (j.is_number()) {
        // Compared as a double so that fractions count too: 0.5 is true, and both 0 and 0.0 are
        // false.
        out = j.get<double>() != 0.0;
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (IsBlank(s)) {
            keep = true;
            return true;
        }
        // Surrounding white space is ignored for the match, but the error text below quotes the
        // original string.
        std::string_view t = Trim(s);
        if (EqualsNoCase(t, "true")) {
            out = true;
            return true;
        }
        if (EqualsNoCase(t, "false")) {
            out = false;
            return true;
        }
        return ctx.Fail("\"" + s + "\" is not a bool");
    }
    return ctx.Fail(std::string("expected a bool, got ") + TypeText(j));
}

// Has no keep flag: an empty or blank text is a real value here and replaces the old one.
bool JsonScalars::ReadString(const Json& j, std::string& out, JsonReadContext& ctx) {
    switch (j.type()) {
        case Json::value_t::string:
            out = j.get<std::string>();
            return true;
        case Json::value_t::number_integer:
            out = std::to_string(j.get<std::int64_t>());
            return true;
        // Kept apart from the signed case, since an unsigned value above the signed maximum would
        // come out negative if read as a signed integer.
        case Json::value_t::number_unsigned:
            out = std::to_string(j.get<std::uint64_t>());
            return true;
        case Json::value_t::number_float:
            out = text::NumberFormat::ToString(j.get<double>());
            return true;
        case Json::value_t::boolean:
            out = j.get<bool>() ? "True" : "False";
            return true;
        default:
            return ctx.Fail(std::string("expected a text, got ") + TypeText(j));
    }
}

}  // namespace engine::json
