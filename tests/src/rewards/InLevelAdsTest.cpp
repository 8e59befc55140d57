#include "RewardsFixture.h"

#include <set>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdk/InLevelAdPlacement.h"
#include "src/rewards/inlevel/AdmixComponents.h"
#include "src/rewards/inlevel/AdsFactory.h"
#include "src/rewards/inlevel/InLevelAdsData.h"

namespace mx::test {
namespace {

class InLevelAdsTest : public RewardsFixture {
protected:
    AdmixAdsRegistrator* Placement(float x, bool distance) {
        auto* go = engine::GameObject::Create("placement");
        go->transform()->set_position({x, 0.0f, 0.0f});
        go->SetActive(false);
        auto* r = go->AddComponent<AdmixAdsRegistrator>();
        r->settings.adsType = AdmixAdsType::Banner;
        r->settings.isDistanceControl = distance;
        go->SetActive(true);
        return r;
    }
};

// A placement whose scene has no factory (ads switched off) stays empty instead of reaching for it.
TEST_F(InLevelAdsTest, APlacementWithoutAFactoryStaysEmpty) {
    AdmixAdsRegistrator* placement = Placement(0.0f, false);
    runtime_->Step(kFrame);
    EXPECT_EQ(placement->gameObject()->GetComponent<AdmixAdsChanger>(), nullptr);
    EXPECT_TRUE(log_.Contains("no ad factory in the scene"));
}

// With the rider at x = 100 and a range of 50, the placement at 60 borrows the one banner and the one at
// 160 stays empty; once the rider moves on, the banner goes to the other.
TEST_F(InLevelAdsTest, TheBannerTravelsWithTheRider) {
    auto* bannerObject = engine::GameObject::Create("banner");
    bannerObject->SetActive(false);
    bannerObject->AddComponent<engine::MeshRenderer>();
    auto* banner = bannerObject->AddComponent<engine::InLevelBanner>();
    bannerObject->AddComponent<AdmixBannerOverlap>();
    bannerObject->SetActive(true);
    auto* factoryObject = engine::GameObject::Create("factory");
    factoryObject->SetActive(false);
    auto* factory = factoryObject->AddComponent<AdmixFactory>();
    factory->prebakedAdmixBanners.push_back({false, AdmixAdsType::Banner, nullptr, banner, nullptr});
    factory->distanceRange = 50.0f;
    auto* rider = engine::GameObject::Create("rider");
    rider->transform()->set_position({100.0f, 0.0f, 0.0f});
    factory->distanceTarget = rider->transform();
    factoryObject->SetActive(true);
    AdmixAdsRegistrator* first = Placement(60.0f, true);
    AdmixAdsRegistrator* second = Placement(160.0f, true);
    runtime_->Step(kFrame);
    AdmixAdsChanger* near = first->gameObject()->GetComponent<AdmixAdsChanger>();
    AdmixAdsChanger* far = second->gameObject()->GetComponent<AdmixAdsChanger>();
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    for (int i = 0; i < 30; ++i) runtime_->Step(kFrame);
    EXPECT_TRUE(near->isFilled);
    EXPECT_FALSE(far->isFilled);
    EXPECT_TRUE(banner->placementRenderer()->enabled());

    rider->transform()->set_position({150.0f, 0.0f, 0.0f});
    for (int i = 0; i < 30; ++i) runtime_->Step(kFrame);
    EXPECT_FALSE(near->isFilled);
    EXPECT_TRUE(far->isFilled);
}

// Each plain surface takes one of the logos, all of them in use over many surfaces, and the draws leave
// the engine's own random stream (the race's) where it was.
TEST_F(InLevelAdsTest, PlainSurfacesTakeLogosWithoutMovingTheRacesRandomStream) {
    AdsFactory* factory = AdsFactory::Instance();
    std::vector<std::shared_ptr<engine::Material>> logos;
    for (int i = 0; i < 3; ++i) {
        logos.push_back(std::make_shared<engine::Material>(std::shared_ptr<engine::Shader>()));
        factory->adsLogo.push_back({logos.back()});
    }
    const engine::Random::State race = engine::Random::state();
    std::set<engine::Material*> used;
    for (int i = 0; i < 40; ++i) {
        auto* go = engine::GameObject::Create("surface");
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        factory->AdsRegistry(go->AddComponent<AdsRegistrator>());
        used.insert(renderer->material().get());
    }
    EXPECT_EQ(engine::Random::state(), race);
    EXPECT_EQ(used, (std::set<engine::Material*>{logos[0].get(), logos[1].get(), logos[2].get()}));
    EXPECT_EQ(factory->allAds.size(), 40u);
}

// Broken shipped data is refused with its reason rather than half read.
TEST(InLevelAdsData, UnusableDataIsRefusedWithTheReason) {
    const char* broken[] = {
        "not json",
        R"({"DistanceRange": "far"})",
        R"({"DistanceRange": 0})",
        R"({"PrebakedBanners": -1})",
        R"({"Banners": ["../away"]})",
        R"({"Fallbacks": [7]})",
        R"({"Fallbacks": [{"Name": "b", "Tags": [{"Tag": 7}]}]})",
        R"({"TvClip": {"Name": "../clip", "Frames": 2}})",
    };
    for (const char* text : broken) {
        std::string why;
        EXPECT_FALSE(InLevelAdsData::Parse(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
    EXPECT_TRUE(InLevelAdsData::Parse(R"({"Banners": ["a"], "TvClip": {"Name": "c", "Frames": 1}})"));
}

}  // namespace
}  // namespace mx::test
