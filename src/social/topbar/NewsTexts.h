#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mx {

// The texts and checks of a news item.
struct NewsTexts {
    NewsTexts() = delete;

    // The whole days from the item's time (seconds since 1970) to now: "Today" for none or a future
    // time, else "1 day ago" or "3 days ago".
    static std::string Age(std::int64_t nowMilliseconds, std::int64_t itemSeconds);
    // The link a news item may open: an https address without blanks or control characters; nothing
    // for any other text, so a hostile item cannot start another app or a script.
    static std::optional<std::string> OpenableLink(const std::string& link);
};

}  // namespace mx
