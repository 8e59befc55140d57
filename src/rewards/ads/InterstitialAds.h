#pragma once

#include <functional>

#include "src/levels/IInterstitialAds.h"

namespace mx {

// The level's restart and menu buttons' way to the scene's interstitial timer; a scene without one runs
// `then` at once.
class InterstitialAds final : public IInterstitialAds {
public:
    void TryShowAds(std::function<void()> then, bool fade) override;
};

}  // namespace mx
