/*
 * Words a news item's age and decides whether its link may be opened, from the arguments alone.
 */
#include "src/social/topbar/NewsTexts.h"

namespace mx {

std::string NewsTexts::Age(std::int64_t nowMilliseconds, std::int64_t itemSeconds) {
    // Counts full 24-hour spans, not calendar days: 47 hours give 1, "1 day ago", and 23 hours
    // give "Today" even across midnight.
    const std::int64_t days = (nowMilliseconds - itemSeconds * 1000) / (24LL * 3600 * 1000);
    if (days <= 0) return "Today";
    return std::to_string(days) + (days == 1 ? " day ago" : " days ago");
}

std::optional<std::string> NewsTexts::OpenableLink(const std::string& link) {
    static constexpr std::string_view kScheme = "https://";
    // Refuses a bare scheme and also keeps link[i] below within range.
    if (link.size() <= kScheme.size()) return std::nullopt;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        const char c = link[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != kScheme[i]) return std::nullopt;
    }
    // Read as unsigned, so bytes from 0x80 up, as in UTF-8 text, do not turn negative and fail the
    // test.
    for (unsigned char c : link) {
        if (c <= 0x20 || c == 0x7F) return std::nullopt;
    }
    return link;
}

}  // namespace mx
