#pragma once
// The rewards' interstitial timer as the level's restart and menu buttons use it: when an interstitial
// is due it is shown (behind a fade) before `then` runs; otherwise `then` runs, faded when `fade` is set.
// Registered by the composition root; none means `then` runs at once.
#include <functional>

#include "src/frame/IService.h"

namespace mx {

class IInterstitialAds : public IService {
public:
    virtual void TryShowAds(std::function<void()> then, bool fade) = 0;
};

}  // namespace mx
