#pragma once
// The quick JSON reader's parser (see JsonReader.h), shared with readers of documents of a known
// shape that take some values themselves and hand the rest to it. Every method returns false to
// give the text back to the library parser; `depth` counts the arrays and objects around a value.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/JsonReader.h"

namespace engine::detail {

// One pass over the text.
template <class BasicJson>
class JsonQuickParser {
public:
    using String = typename BasicJson::string_t;
    using Object = typename BasicJson::object_t;
    using Array = typename BasicJson::array_t;

    explicit JsonQuickParser(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool Document(BasicJson& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return p_ == end_;
    }

    // For readers that walk a document of a known shape and take its values from here.
    bool AtEnd() const { return p_ == end_; }
    // Whether `s` is well-formed UTF-8 by the rule the strings of a text are held to.
    static bool IsUtf8(std::string_view s) {
        JsonQuickParser p(s);
        // Eight bytes at a time while they are ASCII, as names mostly are.
        for (std::uint64_t word = 0; p.end_ - p.p_ >= 8; p.p_ += 8) {
            std::memcpy(&word, p.p_, 8);
            if ((word & 0x8080808080808080u) != 0) break;
        }
        while (p.p_ != p.end_)
            if (static_cast<unsigned char>(*p.p_) < 0x80)
                ++p.p_;
            else if (!p.Utf8Sequence())
                return false;
        return true;
    }
    // Where the parser stands in the text.
    const char* Position() const { return p_; }
    // The next character (at the end: NUL, which starts no value).
    char Peek() const { return p_ == end_ ? '\0' : *p_; }
    // Steps over `c` when it is next.
    bool Take(char c) {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    bool Value(BasicJson& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return ObjectValue(out, depth + 1);
            case '[':
                return ArrayValue(out, depth + 1);
            case '"': {
                String s;
                if (!StringText(s)) return false;
                out = BasicJson(std::move(s));
                return true;
            }
            case 't':
                out = true;
                return Literal("true");
            case 'f':
                out = false;
                return Literal("false");
            case 'n':
                out = nullptr;
                return Literal("null");
            default:
                return Number(out);
        }
    }

private:
    bool ObjectValue(BasicJson& out, int depth) {
        if (depth > JsonReader::kMaxDepth) return false;
        ++p_;  // '{'
        out = BasicJson::object();
        Object& object = out.template get_ref<Object&>();
        SkipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        String key;
        for (;;) {
            if (p_ == end_ || *p_ != '"') return false;
            key.clear();
            if (!StringText(key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            // A repeated key keeps its place and takes the last value, as the library does. Our
            // writer sorts the keys, so a sorted map takes each one at its end without a search.
            BasicJson& slot = Slot(object, std::move(key));
            if (!Value(slot, depth)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
            SkipSpace();
        }
    }

    static BasicJson& Slot(Object& object, String&& key) {
        if constexpr (requires { object.emplace_hint(object.end(), std::move(key), nullptr); })
            return object.emplace_hint(object.end(), std::move(key), nullptr)->second;
        else
            return object[std::move(key)];
    }

    // Elements gather on one stack shared by every level and move into an array of their exact
    // size: growing each array one element at a time cost three allocations for a 3-vector.
    bool ArrayValue(BasicJson& out, int depth) {
        if (depth > JsonReader::kMaxDepth) return false;
        ++p_;  // '['
        SkipSpace();
        const std::size_t first = elements_.size();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            out = BasicJson::array();
            return true;
        }
        for (;;) {
            BasicJson element;
            if (!Value(element, depth)) return false;
            elements_.push_back(std::move(element));
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                break;
            }
            if (*p_ != ',') return false;
            ++p_;
            SkipSpace();
        }
        Array array;
        array.reserve(elements_.size() - first);
        for (std::size_t i = first; i < elements_.size(); ++i) array.push_back(std::move(elements_[i]));
        elements_.resize(first);
        out = BasicJson(std::move(array));
        return true;
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool Hex4(std::uint32_t& v) {
        if (end_ - p_ < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = Hex(p_[i]);
            if (h < 0) return false;
            v = v << 4 | static_cast<std::uint32_t>(h);
        }
        p_ += 4;
        return true;
    }

    static void AppendUtf8(String& s, std::uint32_t c) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | c >> 6);
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += static_cast<char>(0xE0 | c >> 12);
            s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | c >> 18);
            s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // One well-formed UTF-8 sequence (no overlong forms, no surrogates, at most U+10FFFF).
    bool Utf8Sequence() {
        const auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const unsigned char b0 = byte(0);
        std::ptrdiff_t n = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            n = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            n = 3;
            if (b0 == 0xE0) lo = 0xA0;
            if (b0 == 0xED) hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            n = 4;
            if (b0 == 0xF0) lo = 0x90;
            if (b0 == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (end_ - p_ < n) return false;
        if (byte(1) < lo || byte(1) > hi) return false;
        for (std::ptrdiff_t i = 2; i < n; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xBF) return false;
        p_ += n;
        return true;
    }

    bool Escape(String& s) {
        ++p_;  // '\\'
        if (p_ == end_) return false;
        const char c = *p_++;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                s += c;
                return true;
            case 'b':
                s += '\b';
                return true;
            case 'f':
                s += '\f';
                return true;
            case 'n':
                s += '\n';
                return true;
            case 'r':
                s += '\r';
                return true;
            case 't':
                s += '\t';
                return true;
            case 'u':
                break;
            default:
                return false;
        }
        std::uint32_t code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a lone low surrogate
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(s, code);
        return true;
    }

public:
    // The string starting at the quote, into `s` (appended).
    bool StringText(String& s) {
        ++p_;  // '"'
        for (;;) {
            const char* run = p_;
            SkipPlainText();
            s.append(run, static_cast<std::size_t>(p_ - run));
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c == '\\') {
                if (!Escape(s)) return false;
            } else if (c >= 0x80) {
                const char* start = p_;
                if (!Utf8Sequence()) return false;
                s.append(start, static_cast<std::size_t>(p_ - start));
            } else {
                return false;  // a control character must be escaped
            }
        }
    }

    // The string starting at the quote: seen where it stands in the text, or decoded into `scratch`
    // when it holds an escape (read again from its quote, as StringText reads it).
    bool StringView(std::string_view& out, String& scratch) {
        const char* quote = p_;
        if (PlainString(out)) return true;
        if (p_ == end_ || *p_ != '\\') return false;
        p_ = quote;
        scratch.clear();
        if (!StringText(scratch)) return false;
        out = scratch;
        return true;
    }

    // A string without escapes, seen where it stands in the text and checked as StringText checks
    // it; false at an escape as well as at a fault.
    bool PlainString(std::string_view& out) {
        const char* begin = ++p_;  // '"'
        for (;;) {
            SkipPlainText();
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out = std::string_view(begin, static_cast<std::size_t>(p_ - begin));
                ++p_;
                return true;
            }
            if (c < 0x80 || !Utf8Sequence()) return false;
        }
    }

    // Past the value starting here, checked as Value checks it but built into nothing, each string
    // handed to `text` in the order the built value would hold it. True only where Value would
    // build the same value from this text, so a reader may keep the text and build it later: it
    // also gives up on an escape and on an object whose keys do not ascend (a map holds them so,
    // and a repeated key keeps only its last value).
    template <class Text>
    bool SkipValue(int depth, Text&& text) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return SkipObject(depth + 1, text);
            case '[':
                return SkipArray(depth + 1, text);
            case '"': {
                std::string_view s;
                if (!PlainString(s)) return false;
                text(s);
                return true;
            }
            case 't':
                return Literal("true");
            case 'f':
                return Literal("false");
            case 'n':
                return Literal("null");
            default: {
                double number = 0;
                return Number(number);
            }
        }
    }

private:
    template <class Text>
    bool SkipObject(int depth, Text& text) {
        if (depth > JsonReader::kMaxDepth) return false;
        ++p_;  // '{'
        SkipSpace();
        if (Take('}')) return true;
        std::string_view previous;
        for (bool first = true;; first = false) {
            std::string_view key;
            if (Peek() != '"' || !PlainString(key) || (!first && !(previous < key))) return false;
            previous = key;
            SkipSpace();
            if (!Take(':')) return false;
            SkipSpace();
            if (!SkipValue(depth, text)) return false;
            SkipSpace();
            if (Take('}')) return true;
            if (!Take(',')) return false;
            SkipSpace();
        }
    }

    template <class Text>
    bool SkipArray(int depth, Text& text) {
        if (depth > JsonReader::kMaxDepth) return false;
        ++p_;  // '['
        SkipSpace();
        if (Take(']')) return true;
        for (;;) {
            if (!SkipValue(depth, text)) return false;
            SkipSpace();
            if (Take(']')) return true;
            if (!Take(',')) return false;
            SkipSpace();
        }
    }

    // Past the characters a string holds as they are, up to a quote, a backslash, a control
    // character or a byte of a longer UTF-8 sequence: sixteen at a time where the text allows.
    void SkipPlainText() {
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'), space = _mm_set1_epi8(0x20);
        while (end_ - p_ >= 16) {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_));
            // Unsigned c < 0x20 or c >= 0x80: exactly the bytes whose signed value is below 0x20.
            const __m128i stop = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(c, quote), _mm_cmpeq_epi8(c, backslash)),
                                              _mm_cmplt_epi8(c, space));
            if (const int mask = _mm_movemask_epi8(stop); mask != 0) {
                p_ += __builtin_ctz(static_cast<unsigned>(mask));
                return;
            }
            p_ += 16;
        }
#endif
        while (p_ != end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) return;
            ++p_;
        }
    }

    static bool Digit(char c) {
        return c >= '0' && c <= '9';
    }

    // A decimal of at most 15 digits and no exponent ("60.0", "0.35"): its digits and the power
    // of ten they are divided by are both exact doubles, so the one division rounds the value as
    // from_chars does, in a fraction of its time.
    static bool ShortDecimal(const char* begin, const char* end, double& out) {
        static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        std::uint64_t digits = 0;
        int count = 0, fraction = -1;
        for (const char* c = begin; c != end; ++c) {
            if (*c == '.') {
                fraction = 0;
                continue;
            }
            if (!Digit(*c) || ++count > 15) return false;
            digits = digits * 10 + static_cast<std::uint64_t>(*c - '0');
            if (fraction >= 0) ++fraction;
        }
        out = static_cast<double>(digits) / kPow10[fraction < 0 ? 0 : fraction];
        return true;
    }

public:
    // The library's number kinds: an integer text is unsigned, or signed when negative, while it
    // fits 64 bits; anything else (fraction, exponent, too large) is a double.
    bool Number(BasicJson& out) {
        return NumberAs([&](auto v) { out = v; });
    }

    // A number as a double, as the library's get<double>() gives it from the value Number builds.
    bool Number(double& out) {
        return NumberAs([&](auto v) { out = static_cast<double>(v); });
    }

private:
    // `take` is given the number as the kind of value it is.
    template <class Take>
    bool NumberAs(Take&& take) {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !Digit(*p_)) return false;
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        const char* integerEnd = p_;
        bool integer = true;
        if (p_ != end_ && *p_ == '.') {
            integer = false;
            ++p_;
            if (p_ == end_ || !Digit(*p_)) return false;
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            integer = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !Digit(*p_)) return false;
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        if (integer) {
            const char* digits = negative ? start + 1 : start;
            std::uint64_t v = 0;
            const auto [ptr, ec] = std::from_chars(digits, integerEnd, v);
            if (ec == std::errc() && ptr == integerEnd) {
                if (!negative) {
                    take(static_cast<typename BasicJson::number_unsigned_t>(v));
                    return true;
                }
                if (v <= std::uint64_t{1} << 63) {
                    take(static_cast<typename BasicJson::number_integer_t>(
                        v == std::uint64_t{1} << 63 ? INT64_MIN : -static_cast<std::int64_t>(v)));
                    return true;
                }
            }
        }
        double d = 0;
        if (ShortDecimal(negative ? start + 1 : start, p_, d)) {
            take(static_cast<typename BasicJson::number_float_t>(negative ? -d : d));
            return true;
        }
        const auto [ptr, ec] = std::from_chars(start, p_, d);
        // Out of range (overflow or underflow) is left to the library, which decides either.
        if (ec != std::errc() || ptr != p_) return false;
        take(static_cast<typename BasicJson::number_float_t>(d));
        return true;
    }

    const char* p_;
    const char* end_;
    std::vector<BasicJson> elements_;
};

}  // namespace engine::detail
