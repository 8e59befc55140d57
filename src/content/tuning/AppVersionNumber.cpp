/*
 * Reads dotted version texts of two to four numbers and orders them number by number.
 */
#include "src/content/tuning/AppVersionNumber.h"

#include <charconv>
#include <limits>

namespace mx {

std::optional<AppVersionNumber> AppVersionNumber::Parse(std::string_view text) {
    AppVersionNumber version;
    std::size_t count = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        // Refuses "", "1..2" and "1.2." for an empty part, and "1.2.3.4.5" for a fifth one.
        if (part.empty() || count == 4) return std::nullopt;
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be a number that fits an int: "3b" stops before its end and is
        // refused.
        if (error != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
        version.parts_[count++] = value;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (count < 2) return std::nullopt;
    return version;
}

int AppVersionNumber::CompareTo(const AppVersionNumber& other) const {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        // The first difference decides, by number and not by text, so "1.10" is above "1.9".
        if (parts_[i] != other.parts_[i]) return parts_[i] < other.parts_[i] ? -1 : 1;
    }
    return 0;
}

}  // namespace mx
