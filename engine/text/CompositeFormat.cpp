/*
 * Walks the pattern once from left to right, copying plain text and replacing each well-formed
 * item with its argument's text. An item is cut into index, alignment and format, and the argument
 * itself applies the format. Items that do not parse, or whose index has no argument, are copied
 * unchanged.
 */
#include "engine/text/CompositeFormat.h"

#include <cstdlib>
#include <vector>

namespace engine::text {

std::string CompositeFormat::Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::vector<const FormatArg*> list;
    // Pointers avoid copying the arguments; they stay valid because the initializer list outlives
    // the call.
    for (const FormatArg& a : args) list.push_back(&a);

    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '}') {
            out += '}';
            // A lone "}" outside an item is written as it is; a doubled one is consumed whole and
            // gives a single brace.
            i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first "}" ends the item, so a format string cannot contain one.
        std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        std::string_view format;
        // The colon is split off before the comma is looked for, so commas in the format survive:
        // "{0:0,0}" gives index "0" and format "0,0".
        if (auto colon = item.find(':'); colon != std::string_view::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        bool alignmentOk = true;
        if (auto comma = item.find(','); comma != std::string_view::npos) {
            std::string align(item.substr(comma + 1));
            char* end = nullptr;
            alignment = static_cast<int>(std::strtol(align.c_str(), &end, 10));
            // The explicit empty test is needed because strtol on "" also stops at the terminator,
            // which would look like a complete number.
            alignmentOk = !align.empty() && end != nullptr && *end == '\0' && std::abs(alignment) < 1000;
            item = item.substr(0, comma);
        }
        std::size_t index = 0;
        bool indexOk = !item.empty() && alignmentOk;
        for (char d : item) {
            if (d < '0' || d > '9') {
                indexOk = false;
                break;
            }
            index = index * 10 + static_cast<std::size_t>(d - '0');
            // The flag is never set back to true, so a long run of digits stays rejected whatever
            // `index` becomes.
            if (index > 1000) indexOk = false;
        }
        if (!indexOk || index >= list.size()) {
            out.append(pattern.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::string text = list[index]->Format(format);
        std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        // The width is a minimum counted in bytes, and longer text is not cut. For "42", alignment
        // 6 puts four spaces in front and -6 puts them behind.
        if (text.size() < width) {
            std::string pad(width - text.size(), ' ');
            text = alignment > 0 ? pad + text : text + pad;
        }
        out += text;
        i = close + 1;
    }
    return out;
}

}  // namespace engine::text
