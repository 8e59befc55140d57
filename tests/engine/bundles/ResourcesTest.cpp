// Built-in resources: path lookups over the bundles of the shipped Resources folder.
#include <gtest/gtest.h>

#include "engine/bundles/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "tests/engine/bundles/BundleTestSupport.h"

namespace engine {
namespace {

using test::Joined;
using test::ScratchFolder;

// These tests build one bundle into a scratch Resources folder, point the static Resources lookups
// at it and load assets by path. The root folder is shared by the whole process, so SetUp sets it
// once the bundle is on disk and TearDown resets it. Single, folder-wide and deferred loads are
// then checked against the same small set of files.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.WritePng("Brands/BrandPreviewQuor_white.png", 2, 2);
        dir.WritePng("divisions/division_1.png", 2, 2);
        dir.WritePng("divisions/division_2.png", 2, 2);
        dir.WritePng("TrackIcons/atlas.png", 4, 2);
        dir.Write("TrackIcons/atlas.sprites.json",
                  R"({"sprites":[{"name":"icons_a","rect":[0,0,2,2]},{"name":"icons_b","rect":[2,0,2,2]}]})");
        dir.Write("texts/tips.json", "[1,2]");
        // The folder lies beside src, not in it, so the built bundle does not become a source.
        std::filesystem::create_directories(dir.path("Resources"));
        const auto report = dir.Build("Resources/resources.bundle");
        ASSERT_TRUE(report.errors.empty()) << Joined(report.errors);
        Resources::set_rootFolder(dir.path("Resources").string());
    }
    // Runs even when SetUp stopped at a failed assertion, and before dir deletes the folder, so no
    // later test inherits a path that is gone.
    void TearDown() override { Resources::set_rootFolder(""); }

    ScratchFolder dir{"resources"};
    Runtime runtime;
};

TEST_F(ResourcesTest, PathLookupsWithoutCase) {
    auto sprite = Resources::Load<Sprite>("divisions/division_1");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "division_1");
    EXPECT_TRUE(Resources::Load<Sprite>("DIVISIONS/Division_2"));
    // One PNG answers to two types: its texture and the sprite made over it share the path.
    EXPECT_TRUE(Resources::Load<Texture2D>("divisions/division_2"));
    EXPECT_TRUE(Resources::Load<TextAsset>("texts/tips"));
    // Paths are whole: the last part alone, or another folder, is not the resource.
    EXPECT_FALSE(Resources::Load<Sprite>("division_1"));
    EXPECT_FALSE(Resources::Load<Sprite>("Brands/division_1"));
    EXPECT_FALSE(Resources::Load<Sprite>("divisions/division_3"));
    // The same object on every load.
    EXPECT_EQ(Resources::Load<Sprite>("divisions/division_1"), sprite);
}

TEST_F(ResourcesTest, DefaultBrandSpriteAmongTheSpritesOfItsResource) {
    // A path to a single asset gives that asset's own sprites: one for a plain PNG, two where the
    // settings file cuts the image up.
    auto sprites = Resources::LoadAll<Sprite>("Brands/BrandPreviewQuor_white");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->name(), "BrandPreviewQuor_white");

    auto icons = Resources::LoadAll<Sprite>("TrackIcons/atlas");
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[1]->name(), "icons_b");
}

TEST_F(ResourcesTest, LoadAllOfAFolder) {
    EXPECT_EQ(Resources::LoadAll<Sprite>("divisions").size(), 2u);
    // One texture for each of the four PNGs: the atlas counts once despite its two sprites, and
    // the JSON text is left out.
    EXPECT_EQ(Resources::LoadAll<Texture2D>("").size(), 4u);
    EXPECT_TRUE(Resources::LoadAll<Sprite>("nowhere").empty());
}

TEST_F(ResourcesTest, AsyncLoadCompletesNextFrame) {
    // The request stays open until the runtime steps, even for an asset that is quick to load, and
    // then yields the same object as a direct load.
    auto req = Resources::LoadAsync<Sprite>("divisions/division_2");
    EXPECT_FALSE(req->isDone());
    runtime.Step(1.0f / 60);
    ASSERT_TRUE(req->isDone());
    EXPECT_EQ(req->GetAsset<Sprite>(), Resources::Load<Sprite>("divisions/division_2"));
}

TEST_F(ResourcesTest, MissingFolderIsAWarningAndFindsNothing) {
    // Capturing starts before the folder changes, so the warning is caught whether the change or
    // the first lookup logs it.
    LogCapture log;
    Resources::set_rootFolder(dir.path("no_such_folder").string());
    EXPECT_FALSE(Resources::Load<Sprite>("divisions/division_1"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "no built-in resources folder"));
}

}  // namespace
}  // namespace engine
