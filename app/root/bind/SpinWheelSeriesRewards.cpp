#include "app/root/bind/SpinWheelSeriesRewards.h"

#include "src/rewards/ads/AdsManager.h"
#include "src/rewards/wheel/SetupSpinManager.h"

namespace mx::root {

void SpinWheelSeriesRewards::SetSpinCount(bool playerWon) {
    // The wheel lives in the track scene once the rewards place it there; without it no spin is granted.
    if (SetupSpinManager* spins = SetupSpinManager::Instance()) spins->SetSpinCount(playerWon);
}

void SpinWheelSeriesRewards::ShowInterstitial() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAd(false);
}

}  // namespace mx::root
