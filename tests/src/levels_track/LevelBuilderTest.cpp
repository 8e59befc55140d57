// The track builder on the shipped bundles and on small broken ones: what it places and where, the
// background tiles by count, the track's background adjustment, one build at a time, broken bundles
// logged and built around, and the sudden-death swap.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/MeshCollider.h"
#include "src/content/FakeLoadedScreen.h"
#include "src/content/JsonSaveLoad.h"
#include "src/content/Loader.h"
#include "src/levels/Division.h"
#include "src/levels/LevelsPlayMode.h"
#include "src/levels/MenuLevels.h"
#include "src/levels/track/BackOverride.h"
#include "src/levels/track/ILevelBuildReceiver.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/levels/track/LevelBuilderController.h"
#include "src/race/TrackLevelInfo.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TrackScene.h"
#include "tools/bundler/src/ContentBundler.h"

namespace mx::test {
namespace {

// Runs LevelBuilder in a headless TrackScene over a temporary folder and checks what it placed
// through its Placed accessors. This probe stands in for the level manager: it is registered as
// build receiver while it lives and counts the completions reported to it. Builds spread over many
// frames, so the tests step the runtime until a count or flag changes. Bundle names come either
// from the test, set on the builders before frames run, or from the series held by Loader, which
// must be in place before BuildInScene.
struct LevelManagerProbe final : ILevelBuildReceiver {
    LevelManagerProbe() { Register(this); }
    ~LevelManagerProbe() override { Unregister(this); }
    void OnLevelBuildComlete() override { ++built; }
    bool IsDisabled() const override { return false; }
    int built = 0;
};

class LevelBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = FreshTestFolder("mx_builder_");
        scene_ = std::make_unique<TrackScene>(folder_ / "persistent");
        ASSERT_TRUE(scene_->CatalogueRead());
    }
    // The scene works out of the folder, so it is dropped first. The error_code overload keeps a
    // failed delete from throwing out of the teardown.
    void TearDown() override {
        scene_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // The first MX division's first race as the scene loader carries it, once the menus know it.
    std::shared_ptr<TrackLevelInfo> FirstDivisionSeries() {
        MenuLevels* menus = MenuLevels::Instance();
        // Divisions can be looked up only after the menus have initialised, which takes frames;
        // the wait gives up after 10 seconds and the lookup may then return null.
        rt().RunUntil([menus] { return menus->IsInitialize(); }, 10.0f);
        const auto division = menus->FindDivisionByDisciplineId(PlayMode::Multiplayer, "0_1");
        if (!division) return nullptr;
        auto series = std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::string("0_1"),
                                                       division->Levels().front(), false, nullptr);
        // Storing the series in Loader is a side effect that outlives this helper, so a test that
        // calls it sets the level back to null at its end.
        Loader::Instance()->set_LoadingTrackLevel(series);
        return series;
    }
    // A bundle of these texts where the game keeps downloaded bundles.
    void WriteBundle(const std::string& name, const std::map<std::string, std::string>& texts) {
        const auto source = folder_ / "src" / name;
        std::filesystem::create_directories(source);
        // The temporary stream closes at the end of the statement, so each file is complete on
        // disk before the bundler reads the folder.
        for (const auto& [file, text] : texts) std::ofstream(source / file) << text;
        tools::bundler::BundleBuildReport report;
        tools::bundler::BundleBuildOptions options;
        options.bundleName = name;
        ASSERT_TRUE(tools::bundler::BuildBundle(source, folder_ / "persistent/assetbundles/android/levels" / name,
                                                options, report));
    }
    engine::Runtime& rt() { return scene_->runtime(); }

    std::filesystem::path folder_;
    std::unique_ptr<TrackScene> scene_;
    // Registered on construction, before SetUp makes the scene, and unregistered after TearDown
    // has dropped it, so no build can report to a dead probe.
    LevelManagerProbe manager_;
};

TEST(BackTiles, CountIsTheTilesOverTheTrackPlusOne) {
    struct Case {
        std::optional<float> track;
        float tile;
        int count;
    };
    // 100 / 30 rounds up to 4 and one more makes 5, while 90 / 30 is exactly 3 and gives 4. A
    // track of length 0 leaves just the extra tile, a missing length gives 2, and a tile length of
    // zero or less gives 0 and avoids the division.
    const Case cases[] = {{100.0f, 30.0f, 5}, {90.0f, 30.0f, 4}, {std::nullopt, 30.0f, 2},
                          {0.0f, 30.0f, 1},   {100.0f, 0.0f, 0}, {100.0f, -5.0f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelBuilder::BackTileCount(c.track, c.tile), c.count)
            << (c.track ? std::to_string(*c.track) : "no track") << " / " << c.tile;
}

TEST(BackOverrideOfAnItem, EmptyFieldsKeepTheItemsValues) {
    const BackItem item("Tile", CustomVector3(-40, -1, 40), CustomVector3(0, 15, 0), 80.0f);
    // The lower-case "position" key is accepted. The null x and the absent Z keep the item's
    // values, so Y alone changes and (-40, -1, 40) becomes (-40, -5, 40). A null Rotation keeps
    // the whole rotation.
    const auto keepRotation =
        JsonSaveLoad::JsonDecode<BackOverride>(R"({"position": {"x": null, "Y": -5}, "Rotation": null})");
    ASSERT_TRUE(keepRotation);
    const BackItem moved = keepRotation->Override(item);
    EXPECT_EQ(moved.Name, "Tile");
    EXPECT_EQ(moved.Length, 80.0f);
    EXPECT_EQ(moved.Position.ToPosition(), engine::Vector3(-40, -5, 40));
    EXPECT_EQ(moved.Rotation.ToPosition(), engine::Vector3(0, 15, 0));
    // Merging goes axis by axis within a field too: Z 5 over (0, 15, 0) gives (0, 15, 5).
    const auto turnOnly = JsonSaveLoad::JsonDecode<BackOverride>(R"({"Rotation": {"Z": 5}})");
    ASSERT_TRUE(turnOnly);
    // The same item is used again and still has Y -1, so Override returns a changed copy and
    // leaves its argument alone.
    EXPECT_EQ(turnOnly->Override(item).Position.ToPosition(), engine::Vector3(-40, -1, 40));
    EXPECT_EQ(turnOnly->Override(item).Rotation.ToPosition(), engine::Vector3(0, 15, 5));
}

TEST_F(LevelBuilderTest, AShippedTrackIsPlacedWithItsPropsTilesAndGround) {
    LevelBuilder* builder = scene_->Build("mx_d1_l1", "bg_desert");
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(manager_.built, 1);
    engine::GameObject* track = builder->PlacedTrack();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->transform()->parent(), builder->_trackParent.Get());
    ASSERT_NE(track->transform()->Find("Ground"), nullptr);
    EXPECT_NE(track->transform()->Find("Ground")->GetComponent<engine::MeshCollider>(), nullptr);
    // Its twelve trackside props and its six ad surfaces (three billboards, a TV and two logo blocks).
    EXPECT_EQ(builder->PlacedProps().size(), 18u);
    for (const auto& prop : builder->PlacedProps()) EXPECT_EQ(prop.Get()->transform()->parent(), track->transform());
    EXPECT_EQ(builder->PlacedUnique().size(), 2u);
    // The tiles cover the track's length (298 m) with 80 m tiles from the tile item's place.
    ASSERT_EQ(builder->PlacedTiles().size(), 5u);
    // 298 / 80 rounds up to 4 and one more makes five tiles, standing at x -40, 40, 120, 200 and
    // 280.
    for (std::size_t i = 0; i < builder->PlacedTiles().size(); ++i) {
        const engine::Vector3 at = builder->PlacedTiles()[i].Get()->transform()->localPosition();
        EXPECT_NEAR(at.x, -40.0f + 80.0f * static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(at.y, -1.0f, 1e-4f);
    }
    EXPECT_EQ(builder->PlacedSkyBox(), nullptr);  // no series, so no division's skybox
}

TEST_F(LevelBuilderTest, ATracksBackOverrideMovesEveryTileAndKeepsTheOtherAxes) {
    LevelBuilder* builder = scene_->Build("sx_d1_l2", "bg_stadium");
    ASSERT_NE(builder, nullptr);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(builder->PlacedTiles().empty());
    for (std::size_t i = 0; i < builder->PlacedTiles().size(); ++i) {
        const engine::Vector3 at = builder->PlacedTiles()[i].Get()->transform()->localPosition();
        // The tiles keep their 50 m spacing from x -25, at -25, 25, 75 and so on, with one height
        // and depth for the whole row.
        EXPECT_NEAR(at.x, -25.0f + 50.0f * static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(at.y, -3.0f, 1e-4f);
        EXPECT_NEAR(at.z, 30.0f, 1e-4f);
    }
}

TEST_F(LevelBuilderTest, ASecondRequestJoinsTheRunningBuildInsteadOfPlacingTwice) {
    LevelBuilder* builder = TrackScene::MakeBuilder("sx_d1_l1", "bg_stadium");
    int completes = 0;
    builder->BuildLevelComplete.Add([&completes] { ++completes; });
    builder->Build();
    // One second of frames puts the build under way, so the second request meets a running build
    // and not an idle builder.
    rt().RunFor(1.0f);
    builder->Build();
    bool awaited = false;
    // The lambda takes its values as parameters and captures nothing: the closure is a temporary
    // that is gone while the coroutine is still suspended, whereas parameters are kept in the
    // coroutine's own frame.
    builder->StartCoroutine([](LevelBuilder* b, bool* done) -> engine::Routine {
        co_await b->BuildAwait();
        *done = true;
    }(builder, &awaited));
    rt().RunUntil([&] { return awaited; }, 60.0f);
    EXPECT_TRUE(awaited);
    // Two Build calls and one BuildAwait share a single build, so completion is announced once and
    // the awaiting coroutine still resumes.
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(manager_.built, 1);
    // A second placement would leave two tracks under this parent.
    EXPECT_EQ(builder->_trackParent.Get()->childCount(), 1);
    EXPECT_EQ(builder->PlacedProps().size(), 15u);  // nine trackside props and six ad surfaces
    int copies = 0;                                 // the props under the track, beside its own parts
    // Instantiated copies carry the "(Clone)" suffix, which sets the props apart from the parts
    // that came with the track itself.
    for (engine::Transform* child : builder->PlacedTrack()->transform()->children())
        if (child->gameObject()->name().ends_with("(Clone)")) ++copies;
    EXPECT_EQ(copies, 15);
}

// Five seconds after a build the loading cover still up is hidden, unless the scene's level manager
// is switched off (a tutorial's own flow hides it); a cover hidden already stays as it is.
TEST_F(LevelBuilderTest, TheCoverStillUpAfterTheBuildIsHiddenForARunningLevel) {
    struct Case {
        bool disabled;
        bool coverUp;
        bool hiddenAfter;
    };
    // In order: a running manager with the cover up, where it gets hidden; a disabled manager,
    // where it stays up; and a cover already down, which must not come back.
    for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, true}}) {
        struct Manager final : ILevelBuildReceiver {
            bool disabled = false;
            void OnLevelBuildComlete() override {}
            bool IsDisabled() const override { return disabled; }
        } manager;
        manager.disabled = c.disabled;
        // Takes the receiver's place from the fixture's probe for this pass, so the builder asks
        // this manager whether it is disabled.
        ILevelBuildReceiver::Register(&manager);
        engine::GameObject* coverObject = engine::GameObject::Create("Cover");
        auto* cover = coverObject->AddComponent<FakeLoadedScreen>();
        cover->_offAutoDisable = true;
        cover->SetActive(c.coverUp);
        LevelBuilder* builder = scene_->Build("sx_d1_l3", "bg_stadium");
        ASSERT_NE(builder, nullptr);
        EXPECT_EQ(cover->IsActive(), c.coverUp);  // the build itself leaves it
        // Build returns while the builder can still count as building; this wait lets the delay
        // before the cover is hidden run out.
        rt().RunUntil([builder] { return !builder->IsBuilding(); }, 10.0f);
        EXPECT_EQ(!cover->IsActive(), c.hiddenAfter) << c.disabled << c.coverUp;
        // The manager is local to the pass and must be unregistered before it goes out of scope.
        // The probe is then registered again for whatever follows.
        ILevelBuildReceiver::Unregister(&manager);
        engine::Object::DestroyImmediate(coverObject);
        ILevelBuildReceiver::Register(&manager_);
    }
}

TEST_F(LevelBuilderTest, BrokenOrMissingBundlesAreLoggedAndTheBuildStillEnds) {
    // The text breaks off inside an array, so the bundle itself loads and the failure comes from
    // decoding the JSON.
    WriteBundle("broken_track", {{"track_items.json", "{\"Track\": [1, 2"}});
    // Valid JSON with an empty track name: the track and its prop cannot be placed, yet its length
    // and BackOverride still apply to the background.
    WriteBundle("nameless_track",
                {{"track_items.json", R"({"Track": {"Name": "", "Length": 300}, "Props": [{"Name": "HayBale"}],
                                        "BackOverride": {"Position": {"Y": -7}}})"}});
    engine::LogCapture log;
    struct Case {
        const char* level;
        const char* back;
        std::size_t tiles;
        float tileY;
        const char* logged;
    };
    // The desert tile is 80 m long. With no readable track there is no length, so 2 tiles are laid
    // at the item's own height of -1. The nameless track still gives 300 m, and 300 / 80 rounds up
    // to 4, plus one makes 5, lowered to -7 by its override. Without a background there are no
    // tiles.
    const Case cases[] = {
        {"broken_track", "bg_desert", 2, -1.0f, "Get json track_items from AssetBundle broken_track Faild"},
        {"no_such_track", "bg_desert", 2, -1.0f, "Get json track_items from AssetBundle  Faild"},
        {"nameless_track", "bg_desert", 5, -7.0f, "track_items from AssetBundle nameless_track don't have level name'"},
        {"mx_d1_l1", "no_such_background", 0, 0.0f, "Get json bg_item from AssetBundle  Faild"},
    };
    for (const Case& c : cases) {
        // Cleared on every pass, so a message left by an earlier case cannot satisfy this one.
        log.Clear();
        LevelBuilder* builder = scene_->Build(c.level, c.back);
        ASSERT_NE(builder, nullptr) << c.level;
        EXPECT_TRUE(log.Contains(c.logged)) << c.level;
        EXPECT_EQ(builder->PlacedTiles().size(), c.tiles) << c.level;
        if (!builder->PlacedTiles().empty()) {
            EXPECT_NEAR(builder->PlacedTiles()[0].Get()->transform()->localPosition().y, c.tileY, 1e-4f) << c.level;
        }
        // The last case has a good track and lacks its background, so it is left out of the checks
        // that nothing was placed.
        if (std::string(c.level) != "mx_d1_l1") {
            EXPECT_EQ(builder->PlacedTrack(), nullptr) << c.level;
            EXPECT_TRUE(builder->PlacedProps().empty()) << c.level;
        }
    }
    // Each of the four builds reported completion in spite of its fault, so a level waiting on the
    // receiver is not left hanging.
    EXPECT_EQ(manager_.built, 4);
}

TEST_F(LevelBuilderTest, TheSuddenDeathTrackIsBuiltHiddenThenSwappedInBeforeTheCallback) {
    LevelBuilderController* controller = LevelBuilderController::BuildInScene();
    LevelBuilder* regular = controller->_defaultBuilder.Get();
    LevelBuilder* sudden = controller->_suddenBuilder.Get();
    // BuildInScene has not started a build yet, so names set here, before a frame runs, are the
    // ones used.
    regular->_levelBundleName = "mx_d1_l1";
    regular->_backBundleName = "bg_desert";
    sudden->_levelBundleName = "mx_d1_l2";
    sudden->_backBundleName = "bg_forest";
    // Waits for the regular builder to go idle as well as for its report, so the swap below starts
    // from a settled level.
    rt().RunUntil([&] { return manager_.built == 1 && !regular->IsBuilding(); }, 60.0f);
    ASSERT_EQ(manager_.built, 1);

    std::vector<std::string> order;
    sudden->BuildLevelComplete.Add([&] { order.push_back("built"); });
    controller->OnSuddenLevelBuildComplete.Add([&] { order.push_back("complete"); });
    bool hiddenWhileBuilding = false;
    // Samples the parent's state at the moment of completion, because by the time the test looks
    // again the swap has already made it active.
    sudden->BuildLevelComplete.Add(
        [&] { hiddenWhileBuilding = !sudden->_trackParent.Get()->gameObject()->activeSelf(); });
    controller->BuildSudden([&] { order.push_back("callback"); });
    // Three entries mean that both events and the callback have fired, so the order can be
    // compared as a whole.
    rt().RunUntil([&] { return order.size() == 3; }, 60.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"built", "callback", "complete"}));
    EXPECT_TRUE(hiddenWhileBuilding);
    EXPECT_EQ(manager_.built, 1);  // a sudden-death build is not the level's first build
    EXPECT_FALSE(regular->_trackParent.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(sudden->_trackParent.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(sudden->_backParent.Get()->gameObject()->activeSelf());
    ASSERT_NE(sudden->PlacedTrack(), nullptr);
    EXPECT_EQ(sudden->PlacedTrack()->name(), "Track_MX_Canyon(Clone)");
}

TEST_F(LevelBuilderTest, WithoutASuddenDeathLevelTheRegularTrackStaysShown) {
    LevelBuilderController* controller = LevelBuilderController::BuildInScene();
    LevelBuilder* regular = controller->_defaultBuilder.Get();
    regular->_levelBundleName = "sx_d1_l1";
    regular->_backBundleName = "bg_stadium";
    rt().RunUntil([&] { return manager_.built == 1; }, 60.0f);
    bool called = false;
    // The sudden-death builder was given no level bundle, so the callback runs inside this call;
    // the check after it steps no frame.
    controller->BuildSudden([&called] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(regular->_trackParent.Get()->gameObject()->activeSelf());
    EXPECT_EQ(controller->_suddenBuilder.Get()->PlacedTrack(), nullptr);
}

TEST_F(LevelBuilderTest, TheSeriesNamesTheBundlesAndItsDivisionTheBackgroundAndSkybox) {
    const auto series = FirstDivisionSeries();
    ASSERT_NE(series, nullptr);
    // Asserted first because the checks below dereference the level, which a series may lack.
    ASSERT_TRUE(series->SuddenDeathLevel());
    LevelBuilderController* controller = LevelBuilderController::BuildInScene();
    LevelBuilder* regular = controller->_defaultBuilder.Get();
    LevelBuilder* sudden = controller->_suddenBuilder.Get();
    // The division has one background: every build uses it.
    EXPECT_EQ(regular->_levelBundleName, "mx_d1_l1");
    EXPECT_EQ(regular->_backBundleName, "bg_desert");
    EXPECT_EQ(sudden->_levelBundleName, series->SuddenDeathLevel()->BundleName);
    EXPECT_EQ(sudden->_backBundleName, series->SuddenDeathLevel()->BackgroundBundle);
    // The names are settled as soon as BuildInScene returns, but the skybox is placed by the build
    // itself and needs frames.
    rt().RunUntil([&] { return manager_.built > 0; }, 60.0f);
    ASSERT_NE(regular->PlacedSkyBox(), nullptr);
    EXPECT_EQ(regular->PlacedSkyBox()->name(), "skybox_desert(Clone)");
    // The skybox sits at the scene root, not under the builder's track or background parents.
    EXPECT_EQ(regular->PlacedSkyBox()->transform()->parent(), nullptr);
    // Loader is shared, so the series is taken out again before another test builds a scene.
    Loader::Instance()->set_LoadingTrackLevel(nullptr);
}

TEST_F(LevelBuilderTest, ASceneOpeningAtTheSuddenDeathRaceReportsItsBuild) {
    GameLevel level("mx_d1_l1", "", "MX_D1_L1", 2, 0, 240, 0);
    auto series = std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::nullopt, level, false, nullptr);
    // Puts the series at the race that counts as sudden death for this level; the ASSERT confirms
    // it before the scene is made.
    series->set_CurrentRacing(3);
    ASSERT_TRUE(series->IsSuddenDeath());
    Loader::Instance()->set_LoadingTrackLevel(series);
    LevelBuilderController* controller = LevelBuilderController::BuildInScene();
    controller->_suddenBuilder.Get()->_levelBundleName = "mx_d1_l2";
    controller->_suddenBuilder.Get()->_backBundleName = "bg_forest";
    rt().RunUntil([&] { return manager_.built > 0; }, 60.0f);
    // Here the sudden-death build is the level's first build, so it reports to the receiver,
    // unlike the one started later through BuildSudden.
    EXPECT_EQ(manager_.built, 1);
    // The regular builder places nothing when the scene opens at this race, so there is no track
    // to swap out.
    EXPECT_EQ(controller->_defaultBuilder.Get()->PlacedTrack(), nullptr);
    EXPECT_NE(controller->_suddenBuilder.Get()->PlacedTrack(), nullptr);
    Loader::Instance()->set_LoadingTrackLevel(nullptr);
}

}  // namespace
}  // namespace mx::test
