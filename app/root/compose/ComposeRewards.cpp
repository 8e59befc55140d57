#include "app/root/compose/Compose.h"

#include "app/root/RootComposition.h"
#include "app/root/bind/SpinWheelSeriesRewards.h"
#include "src/account/customization/IAdditionalAnimationsServerAdapter.h"
#include "src/frame/AllServices.h"
#include "src/frame/dev/IDevLootboxes.h"
#include "src/levels/IInterstitialAds.h"
#include "src/race/results/IAfterSeriesRewards.h"
#include "src/rewards/RewardsInstall.h"
#include "src/rewards/ads/InterstitialAds.h"
#include "src/rewards/ads/TimedVideoAds.h"
#include "src/rewards/inlevel/InLevelAdsInstall.h"
#include "src/rewards/inlevel/OwnInLevelAds.h"
#include "src/rewards/lootbox/DevLootboxes.h"
#include "src/rewards/trickshop/AdditionalAnimationsServerAdapter.h"

namespace mx::root {

void ComposeRewards(AllServices& c) {
    // Our fixed-length stand-in of the video-advertising service, its results chosen by the SDK settings.
    TimedVideoAds::Install();
    // Our own in-level ad network's content: the creatives the sponsor tool draws.
    OwnInLevelAds::Install();
    Put<IInterstitialAds>(c, Make<IInterstitialAds, InterstitialAds>());
    Put<IDevLootboxes>(c, Make<IDevLootboxes, DevLootboxes>());
    // A series' end: the spin wheel's spins and every third end's interstitial.
    Put<IAfterSeriesRewards>(c, Make<IAfterSeriesRewards, SpinWheelSeriesRewards>());
    // The trick variants the login sync uploads.
    Put<IAdditionalAnimationsServerAdapter>(
        c, Make<IAdditionalAnimationsServerAdapter, AdditionalAnimationsServerAdapter>());
    // The sponsor surfaces the track bundles' boards carry.
    RewardsInstall::RegisterComponentTypes();
    // The in-level ad placements and TVs of the track bundles' props.
    InLevelAdsInstall::RegisterComponentTypes();
}

}  // namespace mx::root
