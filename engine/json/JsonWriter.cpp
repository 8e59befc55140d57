/*
 * Walks a Json value recursively and appends its text to one shared output string. Write handles
 * the containers and sends strings and object keys through AppendString and floating values
 * through AppendFloating, which picks FloatText or DoubleText by whether the value survives a
 * round trip through float. Nothing clears the output, so a caller may append to text it already
 * holds.
 */
#include "engine/json/JsonWriter.h"

#include <cmath>

#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"

namespace engine::json {
namespace {

std::string WithDecimalPlace(std::string text) {
    // The engine marks every floating value as such: "12" becomes "12.0"; exponent forms stay.
    for (char c : text) {
        if (c == '.' || c == 'E' || c == 'e' || c == 'N' || c == 'I') return text;
    }
    return text + ".0";
}

// NaN and infinities are handled here, with quotes, because FloatText and DoubleText return them
// bare, which is not valid JSON.
void AppendFloating(double value, std::string& out) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "\"-Infinity\"" : "\"Infinity\"";
        return;
    }
    auto asFloat = static_cast<float>(value);
    // A float 0.1 widened to double is 0.10000000149..., which casts back to itself and is written
    // as a float; the double 0.1 changes in the cast and takes the double path.
    bool isFloat = std::isfinite(asFloat) && static_cast<double>(asFloat) == value;
    out += isFloat ? JsonWriter::FloatText(asFloat) : JsonWriter::DoubleText(value);
}

}  // namespace

std::string JsonWriter::FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return WithDecimalPlace(text::NumberFormat::ToString(value));
}

std::string JsonWriter::DoubleText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return WithDecimalPlace(text::NumberFormat::ToString(value));
}

void JsonWriter::AppendString(std::string_view s, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        // Unsigned, so that bytes from 0x80 up don't turn negative where char is signed and pass
        // the c < 0x80 test.
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    if (c < 0x20) {
                        out += "\\u00";
                        out += kHex[c >> 4];
                        out += kHex[c & 15];
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        const std::size_t n = Utf8::SequenceLength(s, i);
        // Just the one bad byte is replaced and skipped, so decoding resumes at the very next byte
        // and a valid character after it survives.
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        std::string_view seq = s.substr(i, n);
        if (seq == "\xC2\x85") {
            out += "\\u0085";
        } else if (seq == "\xE2\x80\xA8") {
            out += "\\u2028";
        } else if (seq == "\xE2\x80\xA9") {
            out += "\\u2029";
        } else {
            out.append(seq);
        }
        i += n;
    }
    out += '"';
}

void JsonWriter::Write(const Json& v, std::string& out) {
    switch (v.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            out += "null";
            break;
        case Json::value_t::boolean:
            out += v.get<bool>() ? "true" : "false";
            break;
        case Json::value_t::number_integer:
            out += std::to_string(v.get<std::int64_t>());
            break;
        // Unsigned values have their own case since those above the int64_t maximum would turn
        // negative if read as signed.
        case Json::value_t::number_unsigned:
            out += std::to_string(v.get<std::uint64_t>());
            break;
        case Json::value_t::number_float:
            AppendFloating(v.get<double>(), out);
            break;
        case Json::value_t::string:
            AppendString(v.get_ref<const std::string&>(), out);
            break;
        case Json::value_t::binary:
            out += "null";  // never produced by our records
            break;
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& item : v) {
                if (!first) out += ',';
                first = false;
                Write(item, out);
            }
            out += ']';
            break;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out += ',';
                first = false;
                // Keys need the same escaping as string values, or a quote inside one would end it
                // early.
                AppendString(it.key(), out);
                out += ':';
                Write(it.value(), out);
            }
            out += '}';
            break;
        }
    }
}

std::string JsonWriter::Write(const Json& value) {
    std::string out;
    Write(value, out);
    return out;
}

}  // namespace engine::json
