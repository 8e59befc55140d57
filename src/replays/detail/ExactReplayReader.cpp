/*
 * Reads one fixed spelling of a replay by matching literal text and numbers in order, with no tree
 * and no events in between. A Cursor moves forward over the text, the Item overloads read one
 * element each, List repeats them, and a single chain of conditions in Read spells out the whole
 * record. The first mismatch ends the chain and the partly filled record is dropped. The number
 * reader leans on Read's check that the text ends in '}'.
 */
#include "src/replays/detail/ExactReplayReader.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "src/replays/detail/JsonNumber.h"

namespace mx::replay_detail {
namespace {

// A position in a text it does not own, so the text has to outlive it. A step that fails does not
// move past its own token, but earlier steps are not undone, so a failure inside an element must
// end the whole read.
class Cursor {
public:
    explicit Cursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool AtEnd() const { return p_ == end_; }

    // The literal text next, stepped over.
    template <std::size_t N>
    bool Lit(const char (&s)[N]) {
        // N counts the literal's closing zero: "true" has N = 5 and 4 characters are compared.
        constexpr std::size_t n = N - 1;
        // The remaining length is tested first, so the comparison cannot run past the end.
        if (static_cast<std::size_t>(end_ - p_) < n || std::memcmp(p_, s, n) != 0) return false;
        p_ += n;
        return true;
    }
    bool Char(char c) {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }
    bool Next(char c) const { return p_ != end_ && *p_ == c; }

    // As the general readers take numbers: an integer or a decimal, within float range. The text
    // ends in '}', so a run of digits always stops before its end: the usual short decimal is read
    // here without a bounds check per digit, anything else by JsonNumber::Scan.
    bool Float(float& out) {
        // Dereferencing without an end check needs at least one character here. That holds because
        // Float is called only after a matched ':', '[' or ',', none of which can be the text's
        // last character.
        const char* q = p_;
        const bool negative = *q == '-';
        if (negative) ++q;
        const char* whole = q;
        // A very long run of digits may wrap this unsigned value. That does no harm, since the
        // digit counts are checked before it is used and the fallback starts again from p_.
        std::uint64_t mantissa = 0;
        while (JsonNumber::IsDigit(*q)) mantissa = mantissa * 10 + static_cast<unsigned>(*q++ - '0');
        const auto wholeDigits = q - whole;
        // Only a number with a decimal point takes the short way; "5" goes to Scan, and so does
        // "00.5" with its extra leading zero.
        if (*q == '.' && wholeDigits >= 1 && wholeDigits <= 15 && (*whole != '0' || wholeDigits == 1)) {
            const char* fraction = ++q;
            while (JsonNumber::IsDigit(*q)) mantissa = mantissa * 10 + static_cast<unsigned>(*q++ - '0');
            const auto fractionDigits = q - fraction;
            if (fractionDigits >= 1 && wholeDigits + fractionDigits <= 15 && *q != 'e' && *q != 'E') {
                // For "-12.34" the mantissa is 1234 with 2 fraction digits, so 1234 / 100 = 12.34,
                // and the sign is put back afterwards.
                const double value = static_cast<double>(mantissa) / JsonNumber::kPowers[fractionDigits];
                out = static_cast<float>(negative ? -value : value);
                p_ = q;
                return true;
            }
        }
        const JsonNumber n = JsonNumber::Scan(p_, end_);
        double v = 0;
        if (n.kind == JsonNumber::Kind::Integer)
            v = static_cast<double>(n.integer);
        else if (n.kind == JsonNumber::Kind::Float)
            v = n.real;
        else
            return false;
        // The range is tested while the value is still a double, because converting one too large
        // for a float is undefined. 1e39 is refused here.
        if (std::fabs(v) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(v);
        p_ = n.end;
        return true;
    }
    bool Int(int& out) {
        const JsonNumber n = JsonNumber::Scan(p_, end_);
        // An int member takes integer tokens only: "1.0" is refused although its value is whole,
        // and so is 2147483648, one above the largest int. On refusal neither out nor the position
        // changes.
        if (n.kind != JsonNumber::Kind::Integer || n.integer < std::numeric_limits<int>::min() ||
            n.integer > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(n.integer);
        p_ = n.end;
        return true;
    }
    bool Bool(bool& out) {
        // The comma expression stores the value and then returns true for success, so reading
        // "false" also succeeds.
        if (Lit("true")) return out = true, true;
        if (Lit("false")) return out = false, true;
        return false;
    }

private:
    const char* p_;
    const char* end_;
};

bool Item(Cursor& c, float& v) {
    return c.Float(v);
}
bool Item(Cursor& c, SerializableVector2& v) {
    // Braces, keys and commas are part of the literals, so another field order or a single space
    // makes the element fail.
    return c.Lit("{\"x\":") && c.Float(v.x) && c.Lit(",\"y\":") && c.Float(v.y) && c.Char('}');
}
bool Item(Cursor& c, FloatEvent& e) {
    return c.Lit("{\"EventTime\":") && c.Float(e.EventTime) && c.Lit(",\"Value\":") && c.Float(e.Value) && c.Char('}');
}
bool Item(Cursor& c, HoldedEvent& e) {
    return c.Lit("{\"EventTime\":") && c.Float(e.EventTime) && c.Lit(",\"HoldedTime\":") && c.Float(e.HoldedTime) &&
           c.Lit(",\"AdditionalParameter\":") && c.Bool(e.AdditionalParameter) && c.Char('}');
}
bool Item(Cursor& c, TrickEvent& e) {
    return c.Lit("{\"EventTime\":") && c.Float(e.EventTime) && c.Lit(",\"Trick\":") && c.Int(e.Trick) &&
           c.Lit(",\"HoldedTime\":") && c.Float(e.HoldedTime) && c.Char('}');
}
// Shared by the two events that carry a state. The number is read as an int and cast to whichever
// enum type the element's State field has.
template <class E>
bool StateItem(Cursor& c, E& e) {
    int state = 0;
    if (!(c.Lit("{\"EventTime\":") && c.Float(e.EventTime) && c.Lit(",\"State\":") && c.Int(state) && c.Char('}')))
        return false;
    e.State = static_cast<decltype(e.State)>(state);
    return true;
}
bool Item(Cursor& c, LeanEvent& e) {
    return StateItem(c, e);
}
bool Item(Cursor& c, HeadLookStateEvent& e) {
    return StateItem(c, e);
}

// `"Name":[item,item,...],`
template <std::size_t N, class T>
bool List(Cursor& c, const char (&key)[N], std::vector<T>& out) {
    if (!c.Lit(key)) return false;
    // An empty list is `[]` and its comma. The comma is required because scalar members always
    // follow the lists.
    if (c.Char(']')) return c.Char(',');
    do {
        T item{};
        // After a comma an item must follow, so "[1,]" fails here on the bracket.
        if (!Item(c, item)) return false;
        out.push_back(item);
    } while (c.Char(','));
    return c.Char(']') && c.Char(',');
}

// The last argument is the character that must follow the number: a comma between members, or the
// closing brace after the last one.
template <std::size_t N>
bool IntMember(Cursor& c, const char (&key)[N], int& out, char after) {
    return c.Lit(key) && c.Int(out) && c.Char(after);
}

}  // namespace

std::optional<Replay> ExactReplayReader::Read(std::string_view text) {
    // The empty test has to come first, since back() on an empty view is undefined.
    if (text.empty() || text.back() != '}') return std::nullopt;  // the cursor relies on it
    Cursor c(text);
    Replay r;
    // Samples come one per tick and are written in about 7, 24 and 24 bytes; reserving for the
    // text's length saves the vectors' regrowth.
    r.BodyAngle.reserve(text.size() / 48);
    // One tick takes about 7 + 24 + 24 = 55 bytes over the three lists, so dividing by 48 reserves
    // slightly too much: 4800 bytes reserve 100 places for about 87 ticks.
    r.BikeBodyPosition.reserve(text.size() / 48);
    r.PlayerHipsPosition.reserve(text.size() / 48);
    // && runs strictly left to right and stops at the first false, so the order of these calls is
    // the order of the text. ReplayTime is spelled out because it is the one scalar read as a
    // float. AtEnd comes last and refuses anything after the closing brace.
    const bool ok =
        c.Char('{') && List(c, "\"BodyAngle\":[", r.BodyAngle) &&
        List(c, "\"BikeBodyPosition\":[", r.BikeBodyPosition) &&
        List(c, "\"PlayerHipsPosition\":[", r.PlayerHipsPosition) && List(c, "\"ScrubEvents\":[", r.ScrubEvents) &&
        List(c, "\"WhipEvents\":[", r.WhipEvents) && List(c, "\"TricksEvents\":[", r.TricksEvents) &&
        List(c, "\"LeanEvents\":[", r.LeanEvents) && List(c, "\"HeadLookStateEvents\":[", r.HeadLookStateEvents) &&
        List(c, "\"AccellerationEvents\":[", r.AccellerationEvents) &&
        List(c, "\"Trick360Event\":[", r.Trick360Event) && List(c, "\"CrashEvents\":[", r.CrashEvents) &&
        List(c, "\"WhipScrubSwitch\":[", r.WhipScrubSwitch) && c.Lit("\"ReplayTime\":") && c.Float(r.ReplayTime) &&
        c.Char(',') && IntMember(c, "\"CurrentScrubBT\":", r.CurrentScrubBT, ',') &&
        IntMember(c, "\"CurrentWhipBT\":", r.CurrentWhipBT, ',') &&
        IntMember(c, "\"Current360BT\":", r.Current360BT, ',') && IntMember(c, "\"StrokeType\":", r.StrokeType, ',') &&
        IntMember(c, "\"TotalScores\":", r.TotalScores, ',') && IntMember(c, "\"TotalTricks\":", r.TotalTricks, ',') &&
        IntMember(c, "\"Flow\":", r.Flow, ',') && IntMember(c, "\"Execution\":", r.Execution, ',') &&
        IntMember(c, "\"Style\":", r.Style, ',') && IntMember(c, "\"Difficulty\":", r.Difficulty, ',') &&
        IntMember(c, "\"Variety\":", r.Variety, ',') && IntMember(c, "\"FMXPath\":", r.FMXPath, '}') && c.AtEnd();
    if (!ok) return std::nullopt;
    return r;
}

}  // namespace mx::replay_detail
