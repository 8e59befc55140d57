#pragma once

#include <optional>
#include <string>

namespace mx {

// The public services the social views read pictures from: the social network's profile pictures (base
// ending in a slash; the account id and "/picture?type=large" follow) and the country flags (the
// lower-case code and "/shiny/64.png" follow "/"). Unless set, both sit on the geolocation service's
// host, where the local backend answers for them. Main thread only.
struct SocialSettings {
    std::string pictureBase;
    std::string flagBase;

    static SocialSettings Current();
    static void Set(const SocialSettings& settings);
    static void Reset();

    // The picture address of an account id; the id is percent-encoded, so it stays one path segment.
    static std::string PictureUrl(const std::string& accountId);
    // The flag address of a two-letter country code; nothing for anything else.
    static std::optional<std::string> FlagUrl(const std::string& country);
    // "instagram://user?username=" and the name without any "@", percent-encoded; nothing for an empty name.
    static std::optional<std::string> InstagramUrl(const std::string& name);
};

}  // namespace mx
