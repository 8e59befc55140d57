/*
 * Makes materials from the shipped pictures and supplies them to the engine's ad service. Install
 * only registers a callback; each call to it picks the next name of the list for the requested
 * type and passes it to Picture, which loads the texture and wraps it in a new material.
 */
#include "src/rewards/inlevel/OwnInLevelAds.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/InLevelAdPlacement.h"
#include "engine/sdk/InLevelAdsService.h"
#include "src/rewards/inlevel/InLevelAdsData.h"
#include "src/rewards/sponsors/SponsorBanner.h"

namespace mx {

std::shared_ptr<engine::Material> OwnInLevelAds::Picture(const std::string& name) {
    const auto path = InLevelAdsData::PicturePath(name);
    auto texture = path ? SponsorBanner::LoadTextureFromFile(*path) : nullptr;
    if (!texture) {
        engine::Debug::LogError("In-level ads: no picture \"" + name + "\" in the shipped data");
        return nullptr;
    }
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    material->set_name("InLevelAd_" + name);
    material->set_mainTexture(texture);
    return material;
}

void OwnInLevelAds::Install() {
    // The creatives are read when the first placement loads (the shipped data is in place by then) and
    // served round the list, each list on its own turn.
    struct Served {
        bool read = false;
        std::vector<std::string> banners, videos;
        std::size_t nextBanner = 0, nextVideo = 0;
    };
    // Held by shared pointer so the turns outlive Install and copies of the callback advance the
    // same counters.
    auto served = std::make_shared<Served>();
    engine::InLevelAdsService::SetContent([served](engine::InLevelAdType type) -> std::shared_ptr<engine::Material> {
        if (!served->read) {
            const InLevelAdsData data = InLevelAdsData::LoadShipped();
            served->banners = data.Banners;
            served->videos = data.Videos;
            // Set even when the data came back empty, so a failed read is not repeated for each
            // placement.
            served->read = true;
        }
        const bool video = type == engine::InLevelAdType::Video;
        const std::vector<std::string>& list = video ? served->videos : served->banners;
        // Also keeps the modulo below from dividing by zero.
        if (list.empty()) return nullptr;
        std::size_t& next = video ? served->nextVideo : served->nextBanner;
        // Three names are served 0, 1, 2, 0 and so on; a picture that fails to load still uses up
        // its turn.
        const std::string& name = list[next++ % list.size()];
        return Picture(name);
    });
}

}  // namespace mx
