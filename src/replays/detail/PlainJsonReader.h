/*
 * Walks a JSON text once from left to right and reports its keys, values and container edges to a
 * ReplayJsonEvents as it meets them. Read loops instead of recursing and keeps the open containers
 * in a vector, while its helpers move the shared position over one token at a time. A false from a
 * helper or from an event ends the walk at once, so events already sent may belong to a text that
 * is refused later.
 */
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <vector>

#include "src/replays/detail/JsonNumber.h"
#include "src/replays/detail/ReplayJsonEvents.h"

namespace mx::replay_detail {

// A strict JSON reader for the plain shape of replay texts: the usual grammar, strings without
// escapes or non-ASCII bytes, integers that fit 64 bits. Anything else gives false.
class PlainJsonReader {
public:
    // The text and the event receiver are held, not copied, so both have to outlive the reader.
    // The position is not reset, so a reader serves for one Read.
    PlainJsonReader(std::string_view text, ReplayJsonEvents& events) : text_(text), events_(events) {}

    bool Read() {
        // Nesting grows this vector and not the call stack.
        std::vector<char> open;  // the containers entered, innermost last
        Space();
        for (;;) {
            // A value.
            if (End()) return false;
            const char c = text_[pos_];
            if (c == '{') {
                ++pos_;
                if (!events_.start_object()) return false;
                Space();
                // An empty container is closed on the spot and never pushed; control then drops to
                // the after-value loop as it does for a number.
                if (Peek('}')) {
                    ++pos_;
                    if (!events_.end_object()) return false;
                } else {
                    open.push_back('{');
                    // Member stops in front of the value, so the outer loop can read it like any
                    // other.
                    if (!Member()) return false;
                    continue;
                }
            } else if (c == '[') {
                ++pos_;
                if (!events_.start_array()) return false;
                Space();
                if (Peek(']')) {
                    ++pos_;
                    if (!events_.end_array()) return false;
                } else {
                    open.push_back('[');
                    continue;
                }
            } else if (c == '"') {
                std::string_view text;
                if (!String(text) || !events_.string(text)) return false;
            } else if (c == 't' || c == 'f' || c == 'n') {
                if (!Literal()) return false;
            } else if (!Number()) {
                return false;
            }
            // After a value: close containers or go on to the next value.
            for (;;) {
                Space();
                // With nothing open the top value is complete, and only the space just skipped may
                // have followed it.
                if (open.empty()) return End();
                if (End()) return false;
                const char next = text_[pos_++];
                if (next == ',') {
                    Space();
                    // In an object a comma must be followed by a key. The break leaves only the
                    // inner loop; for "[1,]" the outer one then finds ']' where a value should be
                    // and fails.
                    if (open.back() == '{' && !Member()) return false;
                    break;
                }
                if (next != (open.back() == '{' ? '}' : ']')) return false;
                if (!(open.back() == '{' ? events_.end_object() : events_.end_array())) return false;
                // The loop goes round again because a closed container is itself a finished value:
                // in {"a":[1,2]} the ']' pops the array and the next pass pops the object.
                open.pop_back();
            }
        }
    }

private:
    bool End() const { return pos_ >= text_.size(); }
    bool Peek(char c) const { return !End() && text_[pos_] == c; }

    void Space() {
        while (!End() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t')) {
            ++pos_;
        }
    }

    // A key and its colon; the value follows.
    bool Member() {
        std::string_view key;
        // The quote is checked here because String steps over its first character without looking
        // at it.
        if (!Peek('"') || !String(key) || !events_.key(key)) return false;
        Space();
        if (!Peek(':')) return false;
        ++pos_;
        Space();
        return true;
    }

    // Expects the position on the opening quote. The result is a view into the text, which is
    // possible because a backslash is refused and nothing has to be decoded.
    bool String(std::string_view& out) {
        const std::size_t start = ++pos_;
        while (!End()) {
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                out = text_.substr(start, pos_ - start);
                ++pos_;
                return true;
            }
            if (c < 0x20 || c == '\\' || c >= 0x80) return false;
            ++pos_;
        }
        return false;
    }

    bool Literal() {
        for (const std::string_view word :
             {std::string_view("true"), std::string_view("false"), std::string_view("null")}) {
            // substr shortens itself at the end of the text, so a cut-off "tru" simply does not
            // match. In "truex" the word matches and the x fails in the after-value loop.
            if (text_.substr(pos_, word.size()) == word) {
                pos_ += word.size();
                if (word == "null") return events_.null();
                return events_.boolean(word == "true");
            }
        }
        return false;
    }

    // Any character that starts no other kind of value ends up here, so stray text is refused as
    // an Invalid number.
    bool Number() {
        const char* first = text_.data() + pos_;
        const JsonNumber n = JsonNumber::Scan(first, text_.data() + text_.size());
        if (n.kind == JsonNumber::Kind::Invalid) return false;
        pos_ += static_cast<std::size_t>(n.end - first);
        return n.kind == JsonNumber::Kind::Integer ? events_.number_integer(n.integer) : events_.number_float(n.real);
    }

    std::string_view text_;
    ReplayJsonEvents& events_;
    std::size_t pos_ = 0;
};

}  // namespace mx::replay_detail
