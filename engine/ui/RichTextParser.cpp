/*
 * Splits tagged text into runs of one look each and also returns their joined text. Parse scans
 * from each '<' to the next '>', keeping a stack of open tags and the style they add up to, while
 * ApplyTag turns a single tag into style changes. Text gathers in a pending run that is flushed
 * whenever the style changes. A tag that cannot be applied is appended as ordinary text.
 */
#include "engine/ui/RichTextParser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

struct Style {
    std::string tag;  // the tag that pushed it
    TextRun look;
    bool upper = false, lower = false;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Trims whitespace at both ends, then strips one pair of matching quotes. A quote at one end only,
// or two different ones, stays in the value.
std::string Unquote(std::string_view v) {
    std::string s(v);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t a = 0;
    while (a < s.size() && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    s = s.substr(a);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<float> ParseNumber(std::string_view s) {
    std::string t(s);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    float v = std::strtof(t.c_str(), &end);
    if (end == t.c_str()) return std::nullopt;
    // Whatever strtof leaves over must be empty or the px suffix: 12 and 12px parse, 12pt does
    // not.
    std::string rest(end);
    if (!rest.empty() && rest != "px") return std::nullopt;
    return v;
}

bool IsSdfOnly(const std::string& name) {
    static const char* names[] = {"u",   "s",         "alpha",     "br",   "font",    "mark",  "sup",
                                  "sub", "uppercase", "lowercase", "nobr", "noparse", "sprite"};
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

}  // namespace

std::optional<Color> RichTextParser::ParseColor(std::string_view text) {
    std::string s = Unquote(text);
    if (!s.empty() && s[0] == '#') {
        std::string h = s.substr(1);
        // Every digit is checked up front, because the helpers below do not test for the -1 that
        // Hex returns.
        for (char c : h)
            if (Hex(c) < 0) return std::nullopt;
        auto byte = [&](size_t i) { return static_cast<float>(Hex(h[i]) * 16 + Hex(h[i + 1])) / 255.f; };
        // Multiplying by 17 doubles the digit, so the short form matches the long one: 8 becomes 8
        // * 17 = 136, which is 0x88.
        auto nib = [&](size_t i) { return static_cast<float>(Hex(h[i]) * 17) / 255.f; };
        if (h.size() == 3) return Color(nib(0), nib(1), nib(2), 1.f);
        if (h.size() == 4) return Color(nib(0), nib(1), nib(2), nib(3));
        if (h.size() == 6) return Color(byte(0), byte(2), byte(4), 1.f);
        if (h.size() == 8) return Color(byte(0), byte(2), byte(4), byte(6));
        return std::nullopt;
    }
    std::string n = Lower(s);
    if (n == "red") return Color::red();
    if (n == "green") return Color::green();
    if (n == "blue") return Color::blue();
    if (n == "white") return Color::white();
    if (n == "black") return Color::black();
    if (n == "yellow") return Color::yellow();
    if (n == "cyan") return Color(0, 1, 1, 1);
    if (n == "magenta") return Color(1, 0, 1, 1);
    if (n == "grey" || n == "gray") return Color::gray();
    if (n == "orange") return Color(1.f, 0.5f, 0.f, 1.f);
    if (n == "purple") return Color(0.63f, 0.125f, 0.94f, 1.f);
    if (n == "clear") return Color::clear();
    return std::nullopt;
}

namespace {

// Kept as written so that Parse can replay the tags still open after one of them closes.
struct OpenTag {
    std::string name;
    std::string value;
};

// Applies one opening tag to a style; false when its value is malformed.
bool ApplyTag(Style& st, const std::string& name, const std::string& value, float baseSize, bool sdf) {
    if (name == "b")
        st.look.bold = true;
    else if (name == "i")
        st.look.italic = true;
    else if (name == "u")
        st.look.underline = true;
    else if (name == "s")
        st.look.strikethrough = true;
    else if (name == "uppercase") {
        st.upper = true;
        st.lower = false;
    } else if (name == "lowercase") {
        st.lower = true;
        st.upper = false;
    } else if (name == "font")
        st.look.font = value;
    else if (name == "color") {
        auto col = RichTextParser::ParseColor(value);
        if (!col) return false;
        st.look.color = col;
    } else if (name == "alpha") {
        // Takes exactly '#' and two hex digits and changes opacity alone: #80 gives 128 / 255,
        // about 0.5, on the colour in force, or on white when none is set.
        if (value.size() != 3 || value[0] != '#' || Hex(value[1]) < 0 || Hex(value[2]) < 0) return false;
        Color col = st.look.color.value_or(Color::white());
        col.a = static_cast<float>(Hex(value[1]) * 16 + Hex(value[2])) / 255.f;
        st.look.color = col;
    } else if (name == "size") {
        // Relative sizes build on the enclosing size tag, or on baseSize without one. Inside a
        // size of 20, 50% gives 10 and, in the Sdf dialect, +4 gives 24.
        float base = st.look.size.value_or(baseSize);
        std::optional<float> v;
        if (!value.empty() && value.back() == '%') {
            auto p = ParseNumber(std::string_view(value).substr(0, value.size() - 1));
            if (p) v = base * *p / 100.f;
        } else if (!value.empty() && (value[0] == '+' || value[0] == '-') && sdf) {
            auto p = ParseNumber(value);
            if (p) v = base + *p;
        } else {
            v = ParseNumber(value);
        }
        if (!v) return false;
        st.look.size = *v;
    }
    // mark, sup, sub, nobr change drawing only.
    return true;
}

}  // namespace

RichTextParser::Result RichTextParser::Parse(std::string_view text, bool richText, Dialect dialect, float baseSize) {
    Result result;
    if (!richText) {
        TextRun run;
        run.text = std::string(text);
        result.runs.push_back(run);
        result.plainText = std::string(text);
        return result;
    }
    const bool sdf = dialect == Dialect::Sdf;
    std::vector<OpenTag> stack;
    Style current;
    TextRun run;
    // Closes the pending run in the look it was gathered under and starts an empty one in the
    // current look, so current must be updated before the call. A run without text is dropped, so
    // tags that directly follow each other leave no empty runs behind.
    auto restyle = [&] {
        if (!run.text.empty()) {
            result.plainText += run.text;
            result.runs.push_back(run);
        }
        run = current.look;
        run.text.clear();
    };
    auto append = [&](std::string_view s) {
        if (current.upper || current.lower) {
            std::string t(s);
            for (char& c : t) {
                auto u = static_cast<unsigned char>(c);
                // Case changes touch ASCII only; the bytes of multi-byte UTF-8 characters are all
                // 0x80 or above and pass through unchanged.
                if (u < 0x80) c = static_cast<char>(current.upper ? std::toupper(u) : std::tolower(u));
            }
            run.text += t;
        } else {
            run.text.append(s);
        }
    };
    bool noparse = false;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            size_t next = text.find('<', i);
            if (next == std::string_view::npos) next = text.size();
            append(text.substr(i, next - i));
            i = next;
            continue;
        }
        size_t close = text.find('>', i + 1);
        // Without a closing '>' no further tag is possible, so the rest is text and the scan ends.
        if (close == std::string_view::npos) {
            append(text.substr(i));
            break;
        }
        std::string_view body = text.substr(i + 1, close - i - 1);
        std::string_view literal = text.substr(i, close - i + 1);
        i = close + 1;
        bool closing = !body.empty() && body[0] == '/';
        if (closing) body.remove_prefix(1);
        // npos is the largest size_t, so min still picks the right end when only one of the two
        // characters is present.
        size_t nameEnd = std::min(body.find('='), body.find(' '));
        std::string name = Lower(body.substr(0, nameEnd == std::string_view::npos ? body.size() : nameEnd));
        size_t eq = body.find('=');
        std::string value = eq == std::string_view::npos ? std::string() : Unquote(body.substr(eq + 1));

        // Tested before the tag is looked up, so that known tags inside the block stay text too;
        // only the closing noparse tag ends it.
        if (noparse) {
            if (closing && name == "noparse")
                noparse = false;
            else
                append(literal);
            continue;
        }
        bool known = name == "b" || name == "i" || name == "color" || name == "size" || (sdf && IsSdfOnly(name));
        if (!known) {
            append(literal);
            continue;
        }
        if (closing) {
            // Finds the innermost open tag of that name, even if others were opened after it. With
            // b and then i open, closing b leaves i, so the text that follows is italic but not
            // bold.
            auto it = std::find_if(stack.rbegin(), stack.rend(), [&](const OpenTag& t) { return t.name == name; });
            if (it == stack.rend()) {
                append(literal);
                continue;
            }
            // The base() of the next reverse iterator is the forward iterator to the very element
            // found, which is what erase needs.
            stack.erase(std::next(it).base());
            // Replaying the remaining tags from a default style brings outer values back: when an
            // inner colour closes, the enclosing colour applies again.
            Style folded;
            for (const OpenTag& t : stack) ApplyTag(folded, t.name, t.value, baseSize, sdf);
            current = folded;
            restyle();
            continue;
        }
        if (name == "br") {
            append("\n");
            continue;
        }
        if (name == "sprite") continue;
        if (name == "noparse") {
            noparse = true;
            continue;
        }
        // Works on a copy, so a malformed value leaves the current style as it was and the tag
        // never reaches the stack.
        Style next = current;
        if (!ApplyTag(next, name, value, baseSize, sdf)) {
            append(literal);
            continue;
        }
        stack.push_back({name, value});
        current = next;
        restyle();
    }
    // Flushes the text after the last style change, including text whose tags were never closed.
    // Empty rich text yields no run, whereas the plain branch at the top returns one even for
    // empty text.
    restyle();
    return result;
}

}  // namespace engine
