/*
 * Turns a requested name into an existing file under a root in two stages: the text is checked
 * first, then the path is resolved on disk and compared with the root. Join runs both and gives
 * nullopt as soon as one fails. The second stage is needed because a well-formed name can still
 * lead out through a link.
 */
#include "tools/backend/SafePath.h"

#include <system_error>

namespace backend {
namespace {

constexpr std::size_t kMaxLength = 1024;

std::string_view StripLeadingSlash(std::string_view s) {
    if (!s.empty() && s.front() == '/') s.remove_prefix(1);
    return s;
}

}  // namespace

bool SafePath::IsClean(std::string_view relative) {
    relative = StripLeadingSlash(relative);
    if (relative.empty() || relative.size() > kMaxLength) return false;
    for (unsigned char c : relative)
        if (c < 0x20 || c == 0x7f || c == '\\') return false;
    std::size_t start = 0;
    // `<=` lets a trailing slash show up as an empty segment: "a/" has size 2, so the second pass
    // starts at 2, finds "" and refuses.
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        const auto segment = relative.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

bool SafePath::IsInside(const std::filesystem::path& root, const std::filesystem::path& canonical) {
    auto r = root.begin();
    auto c = canonical.begin();
    // Comparing whole components keeps "/srv/www2" from counting as inside "/srv/www", which a
    // plain string prefix test would allow.
    for (; r != root.end(); ++r, ++c) {
        if (r->empty()) continue;  // a trailing separator on the root
        if (c == canonical.end() || *r != *c) return false;
    }
    return true;
}

std::optional<std::filesystem::path> SafePath::Join(const std::filesystem::path& root, std::string_view relative) {
    if (!IsClean(relative)) return std::nullopt;
    std::error_code ec;
    const auto candidate = root / std::filesystem::path(std::string(StripLeadingSlash(relative)));
    const auto resolved = std::filesystem::canonical(candidate, ec);
    if (ec || !IsInside(root, resolved)) return std::nullopt;
    if (!std::filesystem::is_regular_file(resolved, ec) || ec) return std::nullopt;
    return resolved;
}

}  // namespace backend
