#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools::sponsors {

// Reads the sponsor description (an array of banners: Id, Name, Group, Percentage, Version, WidthLimit,
// HeightLimit, BackColors; or an object with that array as "Banners" and the game's own banner as
// "Default"), draws each banner's logo into <shipped>/sponsors/<Name>.png and writes the banners, by
// group, as the "SponsorBanners" member of <shipped>/json/mx_content.json, and the default banner as
// <shipped>/sponsors/default.json; an "InLevelAds" member (the in-level ad scenes' data: "Banners" and
// "Videos" our ad network serves, the plain ad surfaces' "Logos", placeholder "Fallbacks" with their
// discipline weights, the TV's own
// "TvClip" of "Frames" pictures) has its pictures drawn beside the logos and is written as
// <shipped>/sponsors/inlevel_ads.json. False with the reasons when a name is not a plain file name, an id
// repeats, or a file cannot be read or written.
bool BuildSponsorContent(const std::filesystem::path& description, const std::filesystem::path& shipped,
                         std::vector<std::string>& errors);

}  // namespace tools::sponsors
