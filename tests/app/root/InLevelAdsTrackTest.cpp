// The track scene's in-level ads as the shipped game places them: the factory with its parked banners
// and fallback boards, the billboards, the TV and the logo blocks the track's props bring, our own ad
// network serving the banners and the TV's video, and the TV's own clip until (or unless) that video
// loads.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdk/InLevelAdPlacement.h"
#include "engine/sdk/SdkSettings.h"
#include "src/rewards/inlevel/AdmixComponents.h"
#include "src/rewards/inlevel/AdsFactory.h"
#include "src/rewards/inlevel/TVClip.h"
#include "tests/support/RaceScene.h"

namespace mx {
namespace {

class InLevelAdsOnTrack : public test::RaceSceneTest {
protected:
    void TearDown() override {
        engine::SdkSettings::Reset();
        RaceSceneTest::TearDown();
    }
    // A division's first track ("0_1" MX, "2_5" SX), with the bundle catalogue its props come from, up to
    // the rider's distance target and the track's three billboards.
    AdmixFactory* Race(const std::string& division) {
        EXPECT_TRUE(LoadDivisionRace(division));
        const bool ready = RunUntil(
            [] {
                AdmixFactory* f = AdmixFactory::Instance();
                return f != nullptr && f->distanceTarget.Get() != nullptr && f->distanceControl.size() == 3;
            },
            10.0f);
        EXPECT_TRUE(ready);
        return ready ? AdmixFactory::Instance() : nullptr;
    }
    static std::string MaterialOf(engine::GameObject* go) {
        auto* r = go != nullptr ? go->GetComponent<engine::MeshRenderer>() : nullptr;
        return r != nullptr && r->sharedMaterial() ? r->sharedMaterial()->name() : std::string();
    }
    static TVService* Tv() {
        const auto tvs = engine::Object::FindObjectsOfType<TVService>();
        return tvs.size() == 1 ? tvs[0] : nullptr;
    }
};

TEST_F(InLevelAdsOnTrack, TheTracksBillboardsShowTheNetworksBannersNearTheRiderAndTheTvGivesWayToItsVideo) {
    StartEngine("mx_inlevel_ads_");
    AdmixFactory* factory = Race("0_1");
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->currentTag, SceneTags::MX);
    EXPECT_FLOAT_EQ(factory->distanceRange, 60.0f);
    ASSERT_EQ(factory->prebakedAdmixBanners.size(), 2u);
    ASSERT_EQ(factory->admixFallbacks.size(), 3u);
    TVService* tv = Tv();
    ASSERT_NE(tv, nullptr);
    ASSERT_NE(tv->videoPlayer.Get(), nullptr);
    ASSERT_NE(tv->admixVideo.Get(), nullptr);
    // Before its video loads the TV shows its own clip.
    auto* clip = tv->videoPlayer.Get()->GetComponent<TVClip>();
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->frames.size(), 4u);

    runtime_->RunFor(1.0f);
    // The placeholders wear the MX boards only (the third board is for SX and FMX scenes).
    for (const auto& ref : factory->distanceControl) {
        auto* placeholder = ref.Get()->settings.placeholder.Get()->GetComponent<engine::MeshRenderer>();
        const std::string board = placeholder->material() ? placeholder->material()->name() : std::string();
        EXPECT_TRUE(board == "InLevelAd_korvo_mx_board" || board == "InLevelAd_dune_helmets_board") << board;
    }
    // The billboard 40 m on is in range of the rider at the gate and shows a served banner; the one at
    // 200 m is empty.
    const float riderX = factory->distanceTarget.Get()->position().x;
    ASSERT_LT(std::abs(riderX - 40.0f), factory->distanceRange);
    std::set<std::string> shown;
    for (const auto& ref : factory->distanceControl) {
        AdmixAdsChanger* placement = ref.Get();
        if (std::abs(placement->distanceAnchor - 200.0f) < 1.0f) {
            EXPECT_FALSE(placement->isFilled);
        }
        if (std::abs(placement->distanceAnchor - 40.0f) > 1.0f) continue;
        ASSERT_TRUE(placement->isFilled);
        engine::InLevelBanner* banner = placement->prebakedAdmix->admixBanner.Get();
        EXPECT_EQ(banner->transform()->parent(), placement->transform());
        EXPECT_TRUE(banner->isLoaded());
        EXPECT_TRUE(banner->placementRenderer()->enabled());
        shown.insert(MaterialOf(banner->gameObject()));
    }
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.count("InLevelAd_korvo_fuel_billboard") + shown.count("InLevelAd_mudline_gear_billboard"), 1u);
    // The two logo blocks wear shipped logos.
    const auto surfaces = engine::Object::FindObjectsOfType<AdsRegistrator>();
    EXPECT_EQ(surfaces.size(), 2u);
    for (AdsRegistrator* surface : surfaces) {
        auto* renderer = surface->GetComponent<engine::MeshRenderer>();
        const std::string logo = renderer->material() ? renderer->material()->name() : std::string();
        EXPECT_TRUE(logo == "InLevelAd_korvo_fuel" || logo == "InLevelAd_ridge_tyres" ||
                    logo == "InLevelAd_mudline_gear")
            << logo;
    }
    // The network's video has loaded: the clip is hidden and the video plays in front of the screen.
    EXPECT_FALSE(tv->videoPlayer.Get()->activeSelf());
    EXPECT_TRUE(tv->admixVideo.Get()->placementRenderer()->enabled());
    EXPECT_EQ(MaterialOf(tv->admixVideo.Get()->gameObject()), "InLevelAd_korvo_fuel_tv_spot");
}

// When the network loads nothing the billboards stay blank and the TV keeps playing its own clip.
TEST_F(InLevelAdsOnTrack, WhenTheNetworkLoadsNothingTheBillboardsStayBlankAndTheTvPlaysItsClip) {
    StartEngine("mx_inlevel_ads_none_");
    engine::SdkSettings settings = engine::SdkSettings::Current();
    settings.inLevelAds.loadSucceeds = false;
    engine::SdkSettings::Set(settings);
    AdmixFactory* factory = Race("2_5");
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->currentTag, SceneTags::SX);
    TVService* tv = Tv();
    ASSERT_NE(tv, nullptr);
    auto* clip = tv->videoPlayer.Get()->GetComponent<TVClip>();
    std::set<int> framesSeen;
    for (int i = 0; i < 90; ++i) {
        runtime_->Step();
        framesSeen.insert(clip->currentFrame);
    }
    EXPECT_TRUE(tv->videoPlayer.Get()->activeInHierarchy());
    EXPECT_EQ(framesSeen.size(), 4u);
    EXPECT_EQ(MaterialOf(tv->videoPlayer.Get()), "InLevelAd_korvo_tv_clip_" + std::to_string(clip->currentFrame));
    EXPECT_FALSE(tv->admixVideo.Get()->placementRenderer()->enabled());
    for (const PrebakedAdmix& banner : factory->prebakedAdmixBanners)
        EXPECT_FALSE(banner.admixBanner.Get()->placementRenderer()->enabled());
}

}  // namespace
}  // namespace mx
