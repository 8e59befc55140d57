// A shipped track's sponsor boards: each banner of a board is a sponsor surface of its group, and the
// keeper's catalogue is spread over the surfaces by share once the track is built.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "src/rewards/sponsors/LoadedSponsorBanners.h"
#include "src/rewards/sponsors/SponsorPlace.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TrackScene.h"

namespace mx::test {
namespace {

// Three banners of the shipped logos: two of the first group (shares 3 and 1, the first with two back
// colours), one of the second; the boards' third group has none.
constexpr const char* kCatalogue = R"({"SoftCubeHorizontal": [
    {"Id": 1, "Name": "korvo_fuel", "Percentage": 3, "BackColors": ["1E88E5", "FFFFFF"]},
    {"Id": 2, "Name": "ridge_tyres", "Percentage": 1}],
  "SoftCubeHorizontalBack": [{"Id": 3, "Name": "dune_helmets", "BackColors": ["F4511E"]}]})";

TEST(SponsorBoards, TheBuiltTracksBoardsShowTheCataloguesLogosByShare) {
    TrackScene scene(FreshTestFolder("mx_sponsor_boards_") / "persistent");
    engine::LogCapture log;
    GameContentDTO content;
    content.SponsorBanners = engine::json::Json::parse(kCatalogue);
    LoadedSponsorBanners* keeper = LoadedSponsorBanners::Instance();
    EventManager::Instance().Invoke(LoadLocalSuccess(&content));
    ASSERT_EQ(keeper->SponsorBannersCache().Banners.size(), 3u);

    ASSERT_NE(scene.Build("mx_d1_l1", "bg_desert"), nullptr);
    scene.runtime().RunFor(0.5f);

    std::map<SponsorGroup, std::vector<SponsorPlace*>> byGroup;
    for (SponsorPlace* place : engine::Object::FindObjectsOfType<SponsorPlace>(true)) {
        byGroup[place->Group()].push_back(place);
        // The fitting room never stays in the physics world, and is a trigger while it is.
        engine::BoxCollider* box = place->_sizeBox.Get();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        if (place->gameObject()->activeInHierarchy()) {
            EXPECT_FALSE(box->enabled());
        }
    }
    // Two boards of three banners: the groups of the layout, two surfaces each.
    ASSERT_EQ(byGroup.size(), 3u);
    ASSERT_EQ(byGroup[SponsorGroup::SoftCubeHorizontal].size(), 2u);
    ASSERT_EQ(byGroup[SponsorGroup::SoftCubeHorizontalBack].size(), 2u);
    ASSERT_EQ(byGroup[SponsorGroup::BillboardSmall].size(), 2u);

    // Two surfaces, two banners: each banner holds one pool slot, however the shares lean.
    std::set<int> shown;
    for (SponsorPlace* place : byGroup[SponsorGroup::SoftCubeHorizontal]) {
        ASSERT_TRUE(place->Sponsor().has_value());
        shown.insert(place->Sponsor()->Id);
        // The 2:1 logo fitted to the banner's room: the height bounds it.
        const float scale = place->_logo.Get()->transform()->localScale().x;
        EXPECT_NEAR(scale, place->_sizeBox.Get()->size().y, 1e-4f);
        engine::MaterialPropertyBlock block;
        place->_logo.Get()->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
        EXPECT_NE(block.GetTexture("_MainTex"), nullptr);
    }
    EXPECT_EQ(shown, (std::set<int>{1, 2}));
    for (SponsorPlace* place : byGroup[SponsorGroup::SoftCubeHorizontalBack]) {
        ASSERT_TRUE(place->Sponsor().has_value());
        EXPECT_EQ(place->Sponsor()->Id, 3);
    }
    // A group without banners shows the game's own shipped banner, and says so once.
    for (SponsorPlace* place : byGroup[SponsorGroup::BillboardSmall]) {
        ASSERT_TRUE(place->Sponsor().has_value());
        EXPECT_EQ(place->Sponsor()->Name, "korvo_mx");
        engine::MaterialPropertyBlock block;
        place->_logo.Get()->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
        EXPECT_NE(block.GetTexture("_MainTex"), nullptr);
    }
    EXPECT_TRUE(log.Contains("Sponsors: 4 logos placed on the track's 6 sponsor surfaces"));
    EXPECT_TRUE(
        log.Contains("Sponsors: the catalogue has no banner for BillboardSmall; its 2 surfaces keep the default logo"));
}

}  // namespace
}  // namespace mx::test
