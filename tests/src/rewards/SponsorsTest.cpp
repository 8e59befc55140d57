#include <map>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "engine/render/Texture2D.h"
#include "src/content/ExtConverter.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/QuorExt.h"
#include "src/rewards/sponsors/LoadedSponsorBanners.h"
#include "src/rewards/sponsors/SponsorBanners.h"
#include "src/rewards/sponsors/SponsorPlace.h"
#include "src/rewards/sponsors/SponsorshipPlaces.h"

namespace mx::test {
namespace {

class SponsorsTest : public RewardsFixture {};

// Of two banners with one id the first group's stays; a name that would leave the sponsors folder is
// refused before any path is built from it.
TEST_F(SponsorsTest, TheCatalogueMergesGroupsAndRefusesNamesLeavingTheFolder) {
    auto catalogue = QuorExt::FromJson<SponsorBanners>(R"({
        "SoftCubeVertical": [{"Id": 5, "Name": "korvo_oil", "BackColors": ["FF0000", "00FF00", "0000FF"]}],
        "BillboardBack": [{"Id": 5, "Name": "other"}, {"Id": 2, "Name": "../../prefs"}],
        "FinishGate": [{"Id": 1, "Name": "gate\\..\\x"}, {"Id": 3, "Name": "gate_logo"}]})");
    ASSERT_TRUE(catalogue);
    catalogue->ParseGroups();
    ASSERT_EQ(catalogue->Banners.size(), 2u);
    EXPECT_EQ(catalogue->Banners[0].Id, 3);
    EXPECT_EQ(catalogue->Banners[1].Name, "korvo_oil");
    EXPECT_EQ(catalogue->Banners[1].Group, SponsorGroup::SoftCubeVertical);
    EXPECT_EQ(catalogue->BillboardBack.size(), 1u);
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "Founded not uniq SponsorBanner id 5. Group: BillboardBack"));
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "its name \"../../prefs\" is not a plain file name"));

    SponsorBanner& banner = catalogue->Banners[1];
    banner.SetupColor();
    std::vector<std::string> colours;
    for (int i = 0; i < 4; ++i) colours.push_back(ExtConverter::ColorToString(banner.GetNextColor()));
    EXPECT_EQ(colours, (std::vector<std::string>{"FF0000", "00FF00", "0000FF", "FF0000"}));
}

// Three surfaces, two banners of equal share: each banner gets one slot, the third surface the first.
TEST_F(SponsorsTest, SurfacesGetTheBannersByShare) {
    std::vector<SponsorBanner> banners(2);
    for (int i = 0; i < 2; ++i) {
        banners[i].Id = i + 1;
        banners[i].Name = "b" + std::to_string(i + 1);
        banners[i].Texture = std::make_shared<engine::Texture2D>(2, 2);
    }
    std::vector<SponsorPlace*> places;
    for (int i = 0; i < 3; ++i) places.push_back(engine::GameObject::Create("place")->AddComponent<SponsorPlace>());
    SponsorshipPlaces::RecalculatePlaces(banners, places);
    std::map<int, int> shown;
    for (SponsorPlace* p : places) ++shown[p->Sponsor()->Id];
    EXPECT_EQ(shown, (std::map<int, int>{{1, 2}, {2, 1}}));
    EXPECT_EQ(places[2]->Sponsor()->Id, 1);
    EXPECT_FLOAT_EQ(SponsorPlace::FitScale(4, 1, 2, 2, 1, 1), 0.5f);
}

// The keeper reads its stored copy back when it wakes (it stays over the content copy's banners) and listens to the
// content events from then on: a finished logo for one of its paths is attached and stored; one for another path
// changes nothing.
TEST_F(SponsorsTest, TheKeeperReadsItsStoredCopyAndTakesFinishedLogos) {
    PrefsHelper::SetString(LoadedSponsorBanners::StoredKey,
                           R"({"Banners": [{"Id": 4, "Name": "ridge_tyres", "IsNotUpdated": true, "Group": 2}]})");
    LoadedSponsorBanners* keeper = LoadedSponsorBanners::Instance();
    ASSERT_EQ(keeper->Local().Banners.size(), 1u);
    EXPECT_TRUE(keeper->HasNotUpdated());
    EXPECT_EQ(keeper->SponsorBannersCache().Banners.size(), 1u);
    // The content copy's banners of the local read do not replace the stored copy and its download marks.
    GameContentDTO content;
    content.SponsorBanners = engine::json::Json::parse(R"({"SoftCubeVertical": [{"Id": 9, "Name": "other"}]})");
    EventManager::Instance().Invoke(LoadLocalSuccess(&content));
    ASSERT_EQ(keeper->Local().Banners.size(), 1u);
    EXPECT_EQ(keeper->Local().Banners[0].Id, 4);

    auto logo = std::make_shared<engine::Texture2D>(2, 2);
    EventManager::Instance().Invoke(DownloadTextureDone("/sponsors/other.png", logo));
    EXPECT_TRUE(keeper->HasNotUpdated());
    EventManager::Instance().Invoke(DownloadTextureDone("/sponsors/ridge_tyres.png", nullptr));
    EXPECT_TRUE(keeper->HasNotUpdated());
    EventManager::Instance().Invoke(DownloadTextureDone("/sponsors/ridge_tyres.png", logo));
    EXPECT_FALSE(keeper->HasNotUpdated());
    EXPECT_EQ(keeper->SponsorBannersCache().Banners[0].Texture, logo);
    EXPECT_NE(PrefsHelper::GetString(LoadedSponsorBanners::StoredKey).find("\"IsNotUpdated\":false"),
              std::string::npos);
}

}  // namespace
}  // namespace mx::test
