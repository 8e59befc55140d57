/*
 * Checks how the bundle catalogue decides which bundles are missing or out of date, and how that
 * state follows the files. The first tests work on plain SceneBundles values. The later ones run
 * the LoadedBundlesJson holder on real bundle files, where a content event brings in a catalogue,
 * a DownloadDone event makes the holder read the file that arrived, and the marks are saved to the
 * preferences. IsNotUpdated is the mark that ties these steps together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/content/JsonSaveLoad.h"
#include "src/content/PathKeys.h"
#include "src/content/download/LoadersQueue.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/LoadedContentJson.h"
#include "src/content/holders/LoadedLevelsJson.h"
#include "src/content/holders/SceneBundles.h"
#include "src/frame/BusEvents.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/PrefsHelper.h"
#include "tests/src/content_holders/HoldersFixture.h"

namespace mx::test {
namespace {

SceneBundle Bundle(int id, const std::string& name, const std::string& group, int version, bool marked,
                   std::vector<std::string> items = {}) {
    SceneBundle b;
    b.Id = id;
    b.Name = name;
    b.LoadGroup = group;
    b.Version = version;
    b.IsNotUpdated = marked;
    int itemId = 0;
    // Items get ids 0, 1, 2 in list order and no parent, so {"tex", "sprite"} becomes tex with id
    // 0 and sprite with id 1.
    for (auto& item : items) b.BundleItems.push_back({itemId++, item, std::nullopt});
    return b;
}

// Names come out in catalogue order, so the expected lists in the tests check the position of
// entries as well as their marks.
std::vector<std::string> MarkedNames(const SceneBundles& catalogue) {
    std::vector<std::string> names;
    for (const auto& b : catalogue.Bundles) {
        if (b.IsNotUpdated) names.push_back(b.Name);
    }
    return names;
}

// Every server entry is marked, yet "current" and "moved" end unmarked, so the server's mark is
// not copied onto entries that are up to date. "newer" is marked because version 2 beats 1, and
// "no_items" because its item list is empty although the versions agree.
TEST(SceneBundlesSync, MarksNewerNewAndEmptyEntriesAndHandsOutTheGoneOnes) {
    SceneBundles local;
    local.Bundles = {Bundle(1, "current", "main3", 2, false, {"a"}), Bundle(2, "newer", "main3", 1, false, {"b"}),
                     Bundle(3, "no_items", "main3", 2, false),       Bundle(4, "gone", "d1", 1, false, {"c"}),
                     Bundle(5, "moved", "d1", 1, false, {"d"}),      Bundle(6, "renumbered", "d1", 1, false, {"e"})};
    SceneBundles server;
    server.Bundles = {Bundle(1, "current", "main3", 2, true),  Bundle(2, "newer", "main3", 2, true),
                      Bundle(3, "no_items", "main3", 2, true), Bundle(5, "moved", "d2", 1, true),
                      Bundle(7, "fresh", "d1", 3, true),       Bundle(8, "renumbered", "d3", 1, true)};
    std::vector<SceneBundle> removed;
    local.Sync(server, removed);

    EXPECT_EQ(MarkedNames(local), (std::vector<std::string>{"newer", "no_items", "fresh", "renumbered"}));
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0].Name, "gone");
    // The name matches but the id went from 6 to 8, so the old entry is handed out as removed and
    // the server's one joins the catalogue as new.
    EXPECT_EQ(removed[1].Name, "renumbered");
    EXPECT_EQ(removed[1].LoadGroup, "d3");  // took the server's group before it left
    const SceneBundle* moved = local.GetByFileName("/assetbundles/android/levels/moved");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->LoadGroup, "d2");
    EXPECT_FALSE(moved->IsNotUpdated);
    // Existing entries keep their own version until their file arrives; new ones carry the server's.
    EXPECT_EQ(local.GetByFileName("/assetbundles/android/levels/newer")->Version, 1);
    EXPECT_EQ(local.GetByFileName("/assetbundles/android/levels/fresh")->Version, 3);
}

TEST(SceneBundlesLookups, GroupsParentsAndItemNames) {
    SceneBundles catalogue;
    catalogue.Bundles = {Bundle(1, "a", "d1", 1, false, {"tex", "sprite"}), Bundle(2, "b", "d1", 1, true),
                         Bundle(3, "c", "d2", 1, false)};
    // Parent holds the id of another item in the same bundle: sprite, id 1, now points at tex, id
    // 0.
    catalogue.Bundles[0].BundleItems[1].Parent = 0;
    // No item has id 42, so the parent lookup for this one has to end in nullopt.
    catalogue.Bundles[0].BundleItems.push_back({7, "orphan", 42});

    // Both bundles are in d1, and the group is listed once.
    EXPECT_EQ(catalogue.GetGroups({"a", "b"}), (std::vector<std::string>{"d1"}));
    EXPECT_EQ(catalogue.GetParentItem("a", "sprite"), "tex");
    EXPECT_EQ(catalogue.GetParentItem("a", "tex"), std::nullopt);
    EXPECT_EQ(catalogue.GetParentItem("a", "orphan"), std::nullopt);
    ASSERT_NE(catalogue.GetBundleByItemName("sprite"), nullptr);
    EXPECT_EQ(catalogue.GetBundleByItemName("nowhere"), nullptr);
    EXPECT_EQ(catalogue.GetNotUpdatedInGroups({"d1", "d2"}).size(), 1u);
}

class BundlesHolderTest : public HoldersFixture {
protected:
    // The content file lists three bundles; two of them are shipped.
    void ShipContent() {
        // Both files are real bundles, while the content file below marks all three entries. A
        // mark that is gone after waking therefore comes from reading the file, not from the JSON.
        BuildBundle(BundlePath(shipped_, "track_one"), {"Track_One", "Prop"});
        BuildBundle(BundlePath(shipped_, "track_two"), {"Track_Two"});
        Write(shipped_, "json/mx_content.json", R"({"SceneBundles":{"Bundles":[
            {"Id":1,"Name":"track_one","LoadGroup":"main3","Version":1,"IsNotUpdated":true},
            {"Id":2,"Name":"track_two","LoadGroup":"main3","Version":1,"IsNotUpdated":true},
            {"Id":3,"Name":"not_shipped","LoadGroup":"main3","Version":1,"IsNotUpdated":true}]},
            "MenuLevelsDTO":{}})");
    }
    // The counter is attached before the levels holder is created and before time is pumped, so no
    // load event is missed.
    void Wake() {
        bundles_ = LoadedBundlesJson::Instance();
        bundles_->AllBundlesLoadedEvent.Add([this] { ++loadedEvents_; });
        LoadedLevelsJson::Instance();
        ASSERT_TRUE(Pump([&] { return bundles_->Initialized(); }, 200));
    }

    LoadedBundlesJson* bundles_ = nullptr;
    int loadedEvents_ = 0;
};

TEST_F(BundlesHolderTest, FirstRunReadsTheShippedBundlesItemLists) {
    ShipContent();
    Wake();
    EXPECT_EQ(MarkedNames(bundles_->Local()), (std::vector<std::string>{"not_shipped"}));
    const SceneBundle* one = bundles_->SceneBundlesCache.GetBundleByItemName("Prop");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->Name, "track_one");
    // The current bundle is left out, the unknown name counts as missing, and the name given twice
    // comes back once, in the order of first appearance.
    EXPECT_EQ(bundles_->GetNotUpdatedBundles({"track_one", "not_shipped", "unknown", "not_shipped"}),
              (std::vector<std::string>{"not_shipped", "unknown"}));
    EXPECT_TRUE(PrefsHelper::HasKey(PathKeys::BundlesJsonName));
    EXPECT_EQ(loadedEvents_, 1);
    // Every read closed its bundle again.
    EXPECT_TRUE(BundleUnpacker::OpenedBundleNames().empty());

    // A later local load, here with a fresh content record, must not raise the loaded event a
    // second time.
    GameContentDTO later;
    EventManager::Instance().Invoke(LoadLocalSuccess(&later));
    EXPECT_EQ(loadedEvents_, 1);
}

TEST_F(BundlesHolderTest, DownloadedContentQueuesTheMissingMainBundlesAndArrivalsMarkThemCurrent) {
    ShipContent();
    Wake();
    LoadersQueue* queue = LoadersQueue::Instance();
    // Paused so that queued loaders stay in the queue and can be looked up, with no transfer
    // running.
    queue->Pause();

    GameContentDTO server;
    // Against the shipped content, track_one goes from version 1 to 2 and not_shipped from 1 to 4,
    // division is new and outside the main group, and track_two is absent, so it leaves the
    // catalogue.
    server.SceneBundles->Bundles = {Bundle(1, "track_one", "main3", 2, true),
                                    Bundle(3, "not_shipped", "main3", 4, true), Bundle(4, "division", "d1", 1, true)};
    EventManager::Instance().Invoke(LoadServerSuccess(&server));
    EXPECT_TRUE(queue->Contains("track_one", "main3"));
    EXPECT_TRUE(queue->Contains("not_shipped", "main3"));
    EXPECT_FALSE(queue->Contains("division", "d1"));                                                  // on demand only
    EXPECT_EQ(bundles_->GetNotUpdatedBundles({"track_two"}), std::vector<std::string>{"track_two"});  // gone

    // A good file arrives: current, with the server's version. A file that is no bundle stays missing.
    BuildBundle(BundlePath(persistent_, "track_one"), {"Track_One_v2"});
    Write(persistent_, "assetbundles/android/levels/not_shipped", "not a bundle");
    // The event is raised by hand in place of a finished download; the holder then reads the file
    // already written to the persistent folder.
    EventManager::Instance().Invoke(DownloadDone("/assetbundles/android/levels/track_one", false));
    EventManager::Instance().Invoke(DownloadDone("/assetbundles/android/levels/not_shipped", false));
    const SceneBundles& local = bundles_->Local();
    EXPECT_EQ(MarkedNames(local), (std::vector<std::string>{"not_shipped", "division"}));
    EXPECT_EQ(local.Bundles[0].Version, 2);
    // This item name exists only in the downloaded file, so finding it proves that the item list
    // was read again on arrival.
    ASSERT_NE(bundles_->SceneBundlesCache.GetBundleByItemName("Track_One_v2"), nullptr);
    // Nothing could be read from the text file, so the entry has no items and keeps its mark.
    EXPECT_TRUE(local.Bundles[1].BundleItems.empty());

    // Asking for the group is what queues its bundles; the server content alone did not.
    bundles_->DownloadGroups({"d1"});
    EXPECT_TRUE(queue->Contains("division", "d1"));
    // The saved copy carries the same marks as the one in memory, so the next run starts from the
    // same state.
    const auto stored = JsonSaveLoad::Load<SceneBundles>(PathKeys::BundlesJsonName);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(MarkedNames(*stored), (std::vector<std::string>{"not_shipped", "division"}));
}

TEST_F(BundlesHolderTest, NoContentCopyLeavesTheCatalogueUnread) {
    Write(shipped_, "json/mx_content.json", "{ broken");
    bundles_ = LoadedBundlesJson::Instance();
    LoadedLevelsJson::Instance();
    // There is no condition to wait for, so a fixed second passes to give a wrong initialization
    // time to show.
    Advance(1.0f);
    EXPECT_FALSE(bundles_->Initialized());
}

}  // namespace
}  // namespace mx::test
