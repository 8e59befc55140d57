/*
 * Checks when an asset bundle is opened, shared and closed. The open count belongs to the bundle
 * name and is shared by all BundleUnpacker objects, while each object gives back only what it
 * took, through Dispose or its destructor. When the count reaches 0 the bundle stays open for
 * about half a second, so that a scene opening it again finds it ready. Time moves only through
 * Advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bundles/TextAsset.h"
#include "engine/core/LogCapture.h"
#include "src/content/holders/BundleUnpacker.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/ResourceUnpacker.h"
#include "src/content/holders/SceneBundle.h"
#include "src/frame/ContentEvents.h"
#include "tests/src/content_holders/HoldersFixture.h"

namespace mx::test {
namespace {

class BundleUnpackerTest : public HoldersFixture {
protected:
    // The base goes first because the bundle is built in the shipped folder the fixture provides.
    void SetUp() override {
        HoldersFixture::SetUp();
        BuildBundle(BundlePath(shipped_, "Track_A"), {"Ramp"});
    }
    // Compares letter case exactly, unlike Open, so the tests ask for the name as it was first
    // opened.
    static bool IsOpen(const std::string& name) {
        for (const auto& open : BundleUnpacker::OpenedBundleNames()) {
            if (open == name) return true;
        }
        return false;
    }
};

TEST_F(BundleUnpackerTest, ABundleStaysOpenUntilTheLastOfTwoScenesReleasesIt) {
    BundleUnpacker trackScene;  // a track build holding its bundle
    ASSERT_GE(trackScene.Open("Track_A"), 0);
    BundleUnpacker menuScene;  // a later scene opening it again (any letter case)
    const int index = menuScene.Open("track_a");
    ASSERT_GE(index, 0);
    EXPECT_EQ(BundleUnpacker::OpenCount("Track_A"), 2);

    trackScene.Dispose();
    EXPECT_EQ(BundleUnpacker::OpenCount("Track_A"), 1);
    // Longer than the close wait, so a close wrongly started by the first Dispose would have
    // happened by now.
    Advance(0.6f);
    ASSERT_TRUE(IsOpen("Track_A"));  // still in use by the second scene
    // The same opener asks again here, yet its single Dispose below still brings the count to 0.
    EXPECT_NE(menuScene.LoadAsset<engine::TextAsset>(menuScene.Open("Track_A"), "Ramp"), nullptr);

    menuScene.Dispose();
    EXPECT_EQ(BundleUnpacker::OpenCount("Track_A"), 0);
    // Still open at 0.4 seconds and closed at 0.6, which puts the wait between the two.
    Advance(0.4f);
    EXPECT_TRUE(IsOpen("Track_A"));
    Advance(0.2f);
    EXPECT_FALSE(IsOpen("Track_A"));
}

TEST_F(BundleUnpackerTest, AReopenDuringTheCloseWaitIsReleasedLikeAnyOther) {
    {
        BundleUnpacker first;
        first.Open("Track_A");
        first.Dispose();
    }
    Advance(0.2f);
    BundleUnpacker again;
    again.Open("Track_A");  // open with count 0: this opener takes a count of its own
    EXPECT_EQ(BundleUnpacker::OpenCount("Track_A"), 1);
    // This is 0.8 seconds after the first release, past the moment its close was due. The new
    // count must have kept the bundle open.
    Advance(0.6f);
    EXPECT_TRUE(IsOpen("Track_A"));
    again.Dispose();
    Advance(0.6f);
    EXPECT_FALSE(IsOpen("Track_A"));
}

TEST_F(BundleUnpackerTest, ABurstOfReleasesClosesOnceHalfASecondAfterTheLast) {
    std::vector<std::unique_ptr<BundleUnpacker>> openers;
    for (int i = 0; i < 3; ++i) {
        openers.push_back(std::make_unique<BundleUnpacker>());
        openers.back()->Open("Track_A");
    }
    // Releases fall at 0, 0.2 and 0.4 seconds, and the checks at 0.8 and 1.0. A wait counted from
    // the first release would end near 0.5 with the count already 0, so the bundle being open at
    // 0.8 shows that each release restarts the wait.
    for (auto& opener : openers) {
        opener->Dispose();
        Advance(0.2f);
    }
    Advance(0.2f);  // 0.4 s after the third release
    EXPECT_TRUE(IsOpen("Track_A"));
    Advance(0.2f);
    EXPECT_FALSE(IsOpen("Track_A"));

    openers.front()->Dispose();  // a second Dispose releases nothing and asks for no close
    EXPECT_EQ(BundleUnpacker::OpenCount("Track_A"), 0);
}

TEST_F(BundleUnpackerTest, TheDownloadedCopyWinsAndMissingThingsGiveNothing) {
    BuildBundle(BundlePath(persistent_, "Track_A"), {"Ramp_v2"});
    BundleUnpacker unpacker;
    EXPECT_NE(ResourceUnpacker::Unpack<engine::TextAsset>(unpacker, "Track_A", "Ramp_v2"), nullptr);
    // The downloaded bundle replaces the shipped one as a whole: an asset found only in the
    // shipped copy is not looked up there.
    EXPECT_EQ(ResourceUnpacker::Unpack<engine::TextAsset>(unpacker, "Track_A", "Ramp"), nullptr);
    EXPECT_EQ(unpacker.Open("nowhere"), -1);

    engine::LogCapture log;
    // -1 is what Open returns for a missing bundle, and the load calls accept it, giving an empty
    // result and a log line.
    EXPECT_FALSE(unpacker.LoadJson<SceneBundle>(-1, "bundle_items").has_value());
    // The text has to match the logged message letter for letter, including its double space and
    // spelling.
    EXPECT_TRUE(log.Contains("Get json bundle_items from AssetBundle  Faild"));
    EXPECT_TRUE(unpacker.LoadAssetWithSubAssets<engine::TextAsset>(-1, "Ramp").empty());
    EXPECT_TRUE(log.Contains("BundleIndex not found"));
    unpacker.Dispose();
}

TEST_F(BundleUnpackerTest, AnOpenerNeverDisposedGivesItsCountsBack) {
    {
        BundleUnpacker forgotten;
        forgotten.Open("Track_A");
    }
    EXPECT_EQ(BundleUnpacker::OpenCount("Track_A"), 0);
    // Closes at once; no time passes between this call and the check.
    BundleUnpacker::CloseUnused();
    EXPECT_FALSE(IsOpen("Track_A"));
}

TEST_F(BundleUnpackerTest, ASpriteOfAMissingBundleIsNotEvenOpened) {
    LoadedBundlesJson::Instance();
    GameContentDTO local;
    SceneBundle track;
    track.Id = 1;
    track.Name = "Track_A";
    track.LoadGroup = "d1";
    track.IsNotUpdated = true;
    local.SceneBundles->Bundles.push_back(track);
    // The holder was created above, so it hears this event and learns that Track_A is marked. The
    // shipped file does exist, so only the mark can keep UnpackSprite from opening it.
    EventManager::Instance().Invoke(LoadLocalSuccess(&local));

    BundleUnpacker unpacker;
    EXPECT_EQ(ResourceUnpacker::UnpackSprite(unpacker, "Track_A", "Ramp"), nullptr);
    EXPECT_TRUE(BundleUnpacker::OpenedBundleNames().empty());
    unpacker.Dispose();
}

}  // namespace
}  // namespace mx::test
