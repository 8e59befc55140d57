/*
 * Holds at most one override of the picture services and builds addresses from it. The picture and
 * flag builders call Current each time, so a Set or Reset shows in the next address built.
 * Addresses already handed out do not change.
 */
#include "src/social/SocialSettings.h"

#include <cctype>

#include "engine/web/UrlEscape.h"
#include "src/account/BackendSettings.h"

namespace mx {
namespace {

// A local static is built on first use, so callers do not depend on the initialization order of
// other globals.
std::optional<SocialSettings>& Held() {
    static std::optional<SocialSettings> settings;
    return settings;
}

}  // namespace

SocialSettings SocialSettings::Current() {
    if (Held()) return *Held();
    const std::string host = BackendSettings::Current().geoLocationBase;
    return {host + "/avatars/", host + "/flags"};
}

void SocialSettings::Set(const SocialSettings& settings) {
    Held() = settings;
}

void SocialSettings::Reset() {
    Held().reset();
}

std::string SocialSettings::PictureUrl(const std::string& accountId) {
    std::string segment = engine::web::EscapeQueryValue(accountId);
    // "." and ".." would be read as steps through the path, not as an id.
    if (segment == "." || segment == "..") segment = segment == "." ? "%2E" : "%2E%2E";
    return Current().pictureBase + segment + "/picture?type=large";
}

std::optional<std::string> SocialSettings::FlagUrl(const std::string& country) {
    if (country.size() != 2) return std::nullopt;
    std::string code;
    for (char c : country) {
        // The cast matters: isalpha and tolower are undefined for most negative values, which a
        // non-ASCII char can hold. "US" becomes "us", while "U1" gives nothing.
        if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return Current().flagBase + "/" + code + "/shiny/64.png";
}

std::optional<std::string> SocialSettings::InstagramUrl(const std::string& name) {
    std::string bare;
    for (char c : name) {
        if (c != '@') bare += c;
    }
    // Tested after the stripping, so a lone "@" gives nothing too.
    if (bare.empty()) return std::nullopt;
    return "instagram://user?username=" + engine::web::EscapeQueryValue(bare);
}

}  // namespace mx
