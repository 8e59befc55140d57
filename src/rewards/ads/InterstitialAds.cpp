/*
 * Passes the request to the scene's VantraAdsTimer, or runs the continuation directly when there
 * is no timer.
 */
#include "src/rewards/ads/InterstitialAds.h"

#include <utility>

#include "src/rewards/ads/VantraAdsTimer.h"

namespace mx {

void InterstitialAds::TryShowAds(std::function<void()> then, bool fade) {
    if (VantraAdsTimer* timer = VantraAdsTimer::Instance()) {
        timer->TryShowAds(std::move(then), fade);
    } else if (then) {
        then();
    }
}

}  // namespace mx
