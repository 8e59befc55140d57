/*
 * Checks that an opponent's customization, passed in as string keys, can be read through the
 * normal preference classes while the local player's saved data stays untouched. The main test
 * snapshots the persistent folder, begins the dress-up, calls the mutators of a tree whose owner
 * is a ghost, ends the dress-up and compares the folder byte for byte. The other tests cover a
 * start with one map absent and a wait for a user id that gives up at its time limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/storage/Files.h"
#include "src/customization/prefs/AppliedBikePreference.h"
#include "src/customization/prefs/GhostDressUp.h"
#include "src/customization/prefs/StyleBoughtState.h"
#include "src/frame/PrefsHelper.h"
#include "tests/src/customization/CustomizationFixture.h"
#include "tests/src/customization/TreeBuilder.h"

namespace mx {
namespace {

using test::Item;
using test::Palette;
using test::Style;

class GhostDressUpTest : public test::CustomizationFixture {
protected:
    // Every file of the persistent folder with its bytes, after the store is written out.
    std::map<std::string, std::string> StoreBytes() {
        // The store is flushed first, because a value still held only in memory would not show up
        // in the files and the comparison would miss it.
        engine::storage::PlayerPrefs::Save();
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Persistent()))
            if (entry.is_regular_file())
                files[entry.path().string()] = engine::storage::Files::ReadAllText(entry.path()).value_or("");
        return files;
    }
};

TEST_F(GhostDressUpTest, AGhostDressedFromKeysLeavesThePlayersStoreByteIdentical) {
    // The player's own choices.
    PrefsHelper::SetInt("rider_10__Brand_applied", 0);
    PrefsHelper::SetInt("rider_10__Style_applied", 0);
    PrefsHelper::SetInt("rider_10__EndPoint_applied", 0);
    PrefsHelper::SetString("AppliedBike", "1980");
    // Taken after the player's choices and before Begin, so a later difference can only come from
    // the dress-up.
    const auto before = StoreBytes();

    ASSERT_TRUE(GhostDressUp::Begin(
        std::map<std::string, std::string>{{"1975_30_30_Assigned_r", "0,5"}},
        std::map<std::string, std::string>{
            {"rider_10__Style_applied", "1"}, {"rider_11_Bought", "1"}, {"rider_10_2_IsDisabled", "1"}},
        "777"));
    EXPECT_EQ(GhostDressUp::GhostProfileId(), "777");
    // Without "AppliedBike" among the opponent's keys the ghost rides the first bike.
    EXPECT_EQ(AppliedBikePreference().GetAppliedPref(true), "1975");
    // The argument picks the layer: false still reads the player's own bike while the ghost's
    // values are in force.
    EXPECT_EQ(AppliedBikePreference().GetAppliedPref(false), "1980");

    test::FakeOwner ghost;
    ghost.ghost = true;
    ghost.root = MakeModel({{"Helmet", {"Helmet"}}, {"Frame", {"Frame"}}});
    auto first = Palette<TexturePaletteItem>(1, 10, "Helmet");
    auto disabled = Palette<TexturePaletteItem>(2, 10, "Helmet");
    auto locked = Palette<TexturePaletteItem>(3, 11, "Helmet", "", 0);
    auto item = Item("rider", {{Style({first, disabled}, &ghost), Style({locked}, &ghost)}});
    // The tree takes its state from the opponent's keys here: rider_11_Bought unlocks style 11 at
    // position 1, and rider_10_2_IsDisabled disables palette 2 of style 10. The applied style
    // reads 1, although the player's own key of the same name holds 0.
    StyleBoughtState::LoadShopData({item}, {}, true);
    EXPECT_TRUE(item->Brands[0].Styles[1]->IsBought());
    EXPECT_TRUE(disabled->IsDisabled());
    EXPECT_EQ(item->AppliedStyleIndex(), 1);

    // Everything that would write, on the ghost's tree.
    first->AssignCustomization();
    locked->AssignCustomization();
    first->SetDisabled(true);
    item->SetApplied(0, 1, 0);
    item->SetPreviewApplyed(0, 1, 0);
    EXPECT_FALSE(item->Brands[0].Styles[0]->Purchase(true));
    item->Brands[0].Styles[0]->SetBought(true);
    // The new id makes the colour palette's keys start with 1975_30_30, the same prefix as the red
    // channel handed to Begin.
    ghost.id = "1975";
    auto color = Palette<ColorPaletteItem>(30, 30, "Frame");
    color->Init(&ghost);
    color->SavePrefs();
    EXPECT_TRUE(item->GetPreferences().empty());
    EXPECT_TRUE(color->GetPreferences().empty());
    EXPECT_TRUE(profile_->bought.empty());
    EXPECT_EQ(profile_->uploads, 0);

    GhostDressUp::End();
    EXPECT_EQ(StoreBytes(), before);
    EXPECT_EQ(GhostDressUp::GhostProfileId(), "");
}

TEST_F(GhostDressUpTest, NothingIsFilledWithoutBothMaps) {
    // A refused start must also leave no trace, so the replay user id key is looked up in the
    // ghost's layer.
    EXPECT_FALSE(GhostDressUp::Begin(std::nullopt, std::map<std::string, std::string>{{"a", "1"}}, "5"));
    EXPECT_FALSE(PrefsHelper::HasKey(GhostDressUp::ReplayUserIdKey, true));
}

TEST_F(GhostDressUpTest, TheWaitForAUserIdIsBounded) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<engine::MonoBehaviour>();
    auto known = std::make_shared<bool>(true);
    // The limit is 1 second: 30 frames of 1/60 s make 0.5 s and the wait goes on, 60 more make 1.5
    // s and it has ended. The flag starts as true, so the false read at the end must have been
    // written by the coroutine.
    const engine::Coroutine wait = host->StartCoroutine(GhostDressUp::WaitForUserId(1.0f, known));
    for (int i = 0; i < 30; ++i) runtime_->Step(1.0f / 60.0f);
    EXPECT_TRUE(wait.isRunning());
    for (int i = 0; i < 60; ++i) runtime_->Step(1.0f / 60.0f);
    EXPECT_FALSE(wait.isRunning());
    EXPECT_FALSE(*known);

    // With an id present, one frame is enough, far below the 5 second limit.
    user_->id = 9;
    const engine::Coroutine quick = host->StartCoroutine(GhostDressUp::WaitForUserId(5.0f, known));
    runtime_->Step(1.0f / 60.0f);
    EXPECT_FALSE(quick.isRunning());
    EXPECT_TRUE(*known);
}

}  // namespace
}  // namespace mx
