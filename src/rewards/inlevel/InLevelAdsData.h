#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/rewards/inlevel/AdmixTypes.h"

namespace mx {

// The in-level ad scenes' data, drawn and written by the sponsor tool ("sponsors/inlevel_ads.json" of the
// shipped data): the creatives our own ad network serves, the plain ad surfaces' logos, the placeholders'
// fallback boards with their discipline weights, the distance range, how many prebaked banners a track scene holds, and
// the TV's own clip.
struct InLevelAdsData {
    struct Fallback {
        std::string Name;
        std::vector<AdmixTagsWeight> Tags;
    };
    float DistanceRange = 60.0f;
    int PrebakedBanners = 2;
    std::vector<std::string> Banners;
    std::vector<std::string> Videos;
    std::vector<std::string> Logos;
    std::vector<Fallback> Fallbacks;
    std::string TvClip;
    int TvClipFrames = 0;
    float TvClipFrameSeconds = 0.25f;

    // Null with the reason when the text is not the data (a field of the wrong kind, a tag or a weight
    // out of range, a picture name that is not a plain file name).
    static std::optional<InLevelAdsData> Parse(std::string_view text, std::string* why = nullptr);
    // The shipped data; empty (no creatives, no fallbacks, no banners) with an error when missing or unusable.
    static InLevelAdsData LoadShipped();
    // The drawn picture of that name in the shipped data, as a path; none for a name that is not plain.
    static std::optional<std::string> PicturePath(const std::string& name);
};

}  // namespace mx
