/*
 * Chooses a start index once, then each board moves the shared counter one step and shows that
 * banner alone.
 */
#include "src/levels/props/VeskRandomProps.h"

#include "engine/core/Random.h"

namespace mx {

void VeskRandomProps::Start() {
    if (allBanners.empty()) return;
    if (_bannerCounter == -1) _bannerCounter = engine::Random::Range(0, static_cast<int>(allBanners.size()));
    SetActiveBanner();
}

void VeskRandomProps::SetActiveBanner() {
    if (allBanners.empty()) return;
    ++_bannerCounter;
    // With three banners and a start of 2, successive boards show 0, 1, 2.
    if (_bannerCounter >= static_cast<int>(allBanners.size())) _bannerCounter = 0;
    for (std::size_t i = 0; i < allBanners.size(); ++i)
        if (engine::GameObject* banner = allBanners[i].Get()) banner->SetActive(static_cast<int>(i) == _bannerCounter);
}

}  // namespace mx
