/*
 * Wraps libcurl's escaping and copies its result into a string, with an empty string on failure.
 */
#include "engine/web/UrlEscape.h"

#include <curl/curl.h>

#include <climits>

namespace engine::web {

std::string EscapeQueryValue(std::string_view value) {
    // libcurl takes the length as an int and reads 0 as "call strlen", which a string_view without
    // a terminator cannot bear.
    if (value.empty() || value.size() > static_cast<std::size_t>(INT_MAX)) return {};
    // libcurl takes no handle for this since 7.82.
    char* escaped = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    if (!escaped) return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

}  // namespace engine::web
