/*
 * Drives a customization controller from its sync to its purchases and checks what it shows,
 * stores and charges. A sync builds the item tree over several frames out of a catalogue, either
 * the fixture's own through Sync or a small hand-made one through SyncFrom. The results are then
 * read from the tree, from the OnAssignMaterial event, from the preferences and from the profile
 * that records purchases. Flags and the player's id have to be set before the sync that reads
 * them, and the tree may be used only once Run has brought that sync to its end.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/account/customization/ICustomizeUIPanel.h"
#include "src/customization/RiderSetupServices.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/prefs/GhostDressUp.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/setup/FirstRiderSetup.h"
#include "tests/src/customization/ShippedCatalogueFixture.h"
#include "tests/src/customization/TreeBuilder.h"

namespace mx {
namespace {

using test::Palette;

class ControllerTest : public test::ShippedCatalogueFixture {
protected:
    // The id is set before any sync because the preference keys start with it, as in
    // rider_11_Bought. The tree stays unbuilt until a sync has run.
    CustomiztionController* Controller(const std::string& id) {
        auto* controller = engine::GameObject::Create("Customization_" + id)->AddComponent<CustomiztionController>();
        controller->_id = id;
        return controller;
    }

    // Runs a routine of the controller until it ends; the frames it took.
    int Run(CustomiztionController& controller, engine::Routine routine, int maxFrames = 2000) {
        // A routine that never ends stops at maxFrames and fails the expectation below instead of
        // hanging the test. The count holds only the frames stepped after the start.
        const engine::Coroutine run = controller.StartCoroutine(std::move(routine));
        int frames = 0;
        while (run.isRunning() && frames < maxFrames) {
            Step();
            ++frames;
        }
        EXPECT_FALSE(run.isRunning());
        return frames;
    }

    // A helmet of three palettes of one style: one for everybody, one reserved for player 42, one for 777.
    static CustomiztionControllerDTO ReservedHelmets() {
        CustomiztionControllerDTO dto;
        // All three share style 10, so they become palettes of one style and their positions
        // depend on which are kept: with 1 and 3 kept, PaletteIndex 3 sits at position 1.
        dto.TexturePaletteItems.push_back(Palette<TexturePaletteItem>(1, 10, "Helmet"));
        auto mine = Palette<TexturePaletteItem>(2, 10, "Helmet");
        mine->UniqueList = {"42"};
        auto theirs = Palette<TexturePaletteItem>(3, 10, "Helmet");
        theirs->UniqueList = {"777"};
        dto.TexturePaletteItems.push_back(mine);
        dto.TexturePaletteItems.push_back(theirs);
        return dto;
    }

    // Reads the controller's own catalogue in its order, which shows the palettes that were left
    // after the filter by player.
    static std::vector<int> PaletteIndexes(const CustomiztionController& controller) {
        std::vector<int> result;
        for (const auto& palette : controller.Catalogue.TexturePaletteItems) result.push_back(palette->PaletteIndex);
        return result;
    }
};

TEST_F(ControllerTest, TheShippedRiderBuildsAppliesItsStoredChoicesAndGivesItsValues) {
    user_->id = 42;
    // Stored before the sync; it is also the one preference the controller is expected to report
    // further down.
    PrefsHelper::SetInt("rider_MxFmxDetails", 1);
    CustomiztionController* rider = Controller("rider");
    rider->RootCustomizableObject =
        MakeModel({{"Helmet", {"Helmet"}}, {"Jersey", {"Jersey"}}, {"Pants", {"Pants"}}})->transform();
    std::vector<std::vector<int>> assigned;
    // Added before the sync because the set-up itself raises the event. The four numbers are item,
    // brand, style and palette.
    rider->OnAssignMaterial.AddListener([&](int i, int b, int s, int p) { assigned.push_back({i, b, s, p}); });

    // Four stages a frame apart, the first after the record's conversion.
    Run(*rider, rider->Sync());
    ASSERT_TRUE(rider->IsInitialize());
    EXPECT_FALSE(rider->SyncedWithoutUser);
    EXPECT_EQ(rider->GetFirstItemIndexesByName("Jersey"), 1);
    // A name without an item gives -1 from the index lookup and null from the item lookup, so a
    // caller has to check before it goes on.
    EXPECT_EQ(rider->GetFirstItemIndexesByName("Visor"), -1);
    EXPECT_EQ(rider->GetItemForCustomize("Visor"), nullptr);
    // Every item shows its applied (here its first) choice once at set-up.
    ASSERT_EQ(assigned.size(), rider->Items.size());
    // The third event is that of item 2, so the events of the set-up come in item order.
    EXPECT_EQ(assigned[2], (std::vector<int>{2, 0, 0, 0}));
    const auto preferences = rider->GetPreferences();
    // Showing the first choices at set-up must not count as choosing them: only the flag stored
    // above is reported, with its number as text.
    ASSERT_EQ(preferences.size(), 1u);
    EXPECT_EQ(preferences[0].key, "rider_MxFmxDetails");
    EXPECT_EQ(preferences[0].value, "1");
    EXPECT_FALSE(rider->GetCurrentStyleBoughtData().empty());

    // A negative or out-of-range index changes nothing and raises nothing.
    assigned.clear();
    rider->AssignMaterial(0, 0, 0, -1, true, true);
    rider->AssignMaterial(0, 0, 99, 0, true, true);
    EXPECT_TRUE(assigned.empty());
}

TEST_F(ControllerTest, WithoutAUserIdTheSyncWaitsBoundedThenBuildsAndAgainWithTheReservedPalettesOnceSignedIn) {
    CustomiztionController* rider = Controller("rider");
    const int frames = Run(*rider, rider->SyncFrom(ReservedHelmets()));
    // The wait is turned into frames at 60 a second, less one for rounding in the summed frame
    // times. Run's own frame limit bounds it from above.
    EXPECT_GE(frames, static_cast<int>(CustomiztionController::UserIdWaitSeconds * 60) - 1);
    ASSERT_TRUE(rider->IsInitialize());
    EXPECT_TRUE(rider->SyncedWithoutUser);
    // Without an id both reserved palettes are left out, and only the one with no UniqueList
    // stays.
    EXPECT_EQ(PaletteIndexes(*rider), std::vector<int>{1});

    user_->id = 42;
    // The second sync gets a fresh catalogue, since the one held by the controller has already
    // lost palette 2.
    Run(*rider, rider->SyncFrom(ReservedHelmets()));
    EXPECT_FALSE(rider->SyncedWithoutUser);
    EXPECT_EQ(PaletteIndexes(*rider), (std::vector<int>{1, 2}));
}

TEST_F(ControllerTest, AGhostKeepsThePalettesOfTheDressedPlayerNotThoseOfTheLocalOne) {
    user_->id = 42;
    // Begun before the ghost is synced, because the id that decides on the reserved palettes, 777,
    // comes from here and not from user_.
    ASSERT_TRUE(GhostDressUp::Begin(std::map<std::string, std::string>{}, std::map<std::string, std::string>{}, "777"));
    CustomiztionController* ghost = Controller("rider");
    ghost->SetGhost();
    Run(*ghost, ghost->SyncFrom(ReservedHelmets()));
    // Ended before the checks, so the id and the palettes seen below are held by the ghost itself.
    GhostDressUp::End();
    EXPECT_EQ(ghost->GetUserId(), "777");
    EXPECT_EQ(PaletteIndexes(*ghost), (std::vector<int>{1, 3}));
    // Its stored choices index the opponent's tree, so the palettes of both agree.
    ASSERT_EQ(ghost->Items.size(), 1u);
    EXPECT_EQ(ghost->Items[0]->Brands[0].Styles[0]->PalettesLength(), 2);
    // A stored palette choice of 1 thus means PaletteIndex 3 on this ghost, while in player 42's
    // own tree it would mean 2.
    EXPECT_EQ(ghost->Items[0]->Brands[0].Styles[0]->GetPalette(1)->PaletteIndex, 3);
    EXPECT_TRUE(ghost->GetPreferences().empty());
}

// A helmet with a free style and a locked coin style of 200, the locked one's palette disabled or not.
class PurchaseTest : public ControllerTest {
protected:
    // Style 10 becomes style index 0 and style 11 index 1, the one the tests buy. The player's id
    // comes first so that the sync does not sit through the wait for it.
    CustomiztionController* Helmets(bool disabled) {
        user_->id = 42;
        CustomiztionControllerDTO dto;
        dto.TexturePaletteItems.push_back(Palette<TexturePaletteItem>(1, 10, "Helmet"));
        auto locked = Palette<TexturePaletteItem>(2, 11, "Helmet", "", 0);
        locked->StyleCost = 200;
        dto.TexturePaletteItems.push_back(locked);
        // The key joins the controller's id, the style and the palette, and it must be stored
        // before the sync below builds the tree.
        if (disabled) PrefsHelper::SetInt("rider_11_2_IsDisabled", 1);
        CustomiztionController* rider = Controller("rider");
        Run(*rider, rider->SyncFrom(dto));
        return rider;
    }
};

TEST_F(PurchaseTest, ABoughtStyleIsChargedAppliedAndStored) {
    CurrencyController* currencies = Currencies(500, 0);
    CustomiztionController* rider = Helmets(false);
    // Item 0, brand 0, style 1, palette 0: the price of 200 leaves 300 of the 500 coins.
    ASSERT_TRUE(rider->BuyAndApply(0, 0, 1, 0, false));
    EXPECT_EQ(currencies->Coins.Value(), 300);
    EXPECT_EQ(rider->Items[0]->AppliedStyleIndex(), 1);
    EXPECT_EQ(PrefsHelper::GetInt("rider_11_Bought"), 1);
    EXPECT_EQ(profile_->bought, (std::vector<std::string>{"rider_11_Bought"}));
    EXPECT_EQ(profile_->uploads, 1) << "uploaded once it took";
    // Owned now: no second charge.
    EXPECT_FALSE(rider->BuyAndApply(0, 0, 1, 0, false));
    EXPECT_EQ(currencies->Coins.Value(), 300);
}

TEST_F(PurchaseTest, ARefusedChargeChangesNothing) {
    CurrencyController* currencies = Currencies(100, 0);
    CustomiztionController* rider = Helmets(false);
    // 100 coins do not cover 200. The refusal has to come before anything is marked as bought, so
    // the balance, the style, the applied choice and the profile are all checked.
    EXPECT_FALSE(rider->BuyAndApply(0, 0, 1, 0, false));
    EXPECT_EQ(currencies->Coins.Value(), 100);
    EXPECT_FALSE(rider->Items[0]->Brands[0].Styles[1]->IsBought());
    EXPECT_EQ(rider->Items[0]->AppliedStyleIndex(), 0);
    EXPECT_TRUE(profile_->bought.empty());
}

TEST_F(PurchaseTest, AChargeWhoseApplyDoesNotTakeIsRefunded) {
    CurrencyController* currencies = Currencies(500, 0);
    CustomiztionController* rider = Helmets(true);
    // 500 coins cover the price, so it is the disabled palette that makes this fail. The charge is
    // made, the apply does not take, and the coins, the owned state and the bought key all have to
    // go back.
    EXPECT_FALSE(rider->BuyAndApply(0, 0, 1, 0, false));
    EXPECT_EQ(currencies->Coins.Value(), 500);
    EXPECT_FALSE(rider->Items[0]->Brands[0].Styles[1]->IsBought());
    // The key has to be gone, not merely set to 0, which is why HasKey is asked and not GetInt.
    EXPECT_FALSE(PrefsHelper::HasKey("rider_11_Bought"));
    EXPECT_TRUE(profile_->bought.empty()) << "the refunded key left the session's bought set";
    EXPECT_EQ(profile_->uploads, 0) << "no upload was asked for while the key was in the set";
}

}  // namespace
}  // namespace mx

namespace mx {
namespace {

TEST_F(ControllerTest, TheFirstRiderSetupsButtPatchChoiceIsAppliedAndStoredThroughTheRidersController) {
    user_->id = 42;
    test::RegisterNone<ICustomizeUIPanel>();
    CustomiztionController* rider = Controller("rider");
    Run(*rider, rider->Sync());
    ASSERT_TRUE(rider->IsInitialize());
    int index = -1;
    // The setup's fourth patch is style 29 of the one brand.
    for (const int style : {13, 29}) {
        // DressItem writes the item's position into index, which starts at -1, so a call that
        // found no item shows up in the next check. The second round replaces the choice of the
        // first, and the value stored at the end is therefore 29.
        RiderSetupServices().DressItem(rider, nullptr, FirstRiderSetup::ButtpatchItemName, style, index);
        ASSERT_EQ(index, rider->GetFirstItemIndexesByName("Buttpatch"));
        EXPECT_EQ(rider->Item(index)->AppliedStyleIndex(), style);
    }
    // The key is asked of the item instead of being spelled out, so the check follows the item's
    // own way of naming it.
    EXPECT_EQ(PrefsHelper::GetInt(rider->Item(index)->GetStyleAppliedKey()), 29);
    EXPECT_TRUE(profile_->bought.empty()) << "the patches are owned, nothing is bought";
}

}  // namespace
}  // namespace mx

namespace mx {
namespace {

TEST_F(ControllerTest, AMainItemCarriesItsPairsAndTheDetailsFlagPicksWhichDuplicateShowsLast) {
    user_->id = 42;
    CustomiztionControllerDTO dto;
    auto boots = Palette<TexturePaletteItem>(1, 10, "Boots");
    auto laces = Palette<TexturePaletteItem>(2, 20, "Laces");
    // With all names but the slot's copied, the laces have a choice that matches the boots' by
    // name, although their style is 20 and not 10.
    laces->Names = boots->Names;
    laces->Names.ObjectName = "Laces";
    // Two plastics of one style and palette name, one per details group.
    auto mx = Palette<TexturePaletteItem>(3, 30, "Plastics");
    mx->Groups = {"MxDetails"};
    auto fmx = Palette<TexturePaletteItem>(4, 30, "Plastics");
    // The same style and palette name make these two duplicates; only their group tells them
    // apart.
    fmx->Names.PaletteName = mx->Names.PaletteName;
    fmx->Groups = {"FmxDetails"};
    dto.TexturePaletteItems = {boots, laces, mx, fmx};
    dto.EquipPairs.push_back(EquipPair{"Boots", {"Laces"}});

    for (const bool fmxOn : {false, true}) {
        // The flag is stored before a new controller is synced, so each round builds its tree
        // under its own setting.
        PrefsHelper::SetInt("rider_MxFmxDetails", fmxOn ? 1 : 0);
        CustomiztionController* rider = Controller("rider");
        Run(*rider, rider->SyncFrom(dto));
        const int bootsItem = rider->GetFirstItemIndexesByName("Boots");
        const int lacesItem = rider->GetFirstItemIndexesByName("Laces");
        EXPECT_TRUE(rider->Item(lacesItem)->Hidden()) << "a paired item is not offered on its own";
        std::vector<std::vector<int>> assigned;
        rider->OnAssignMaterial.AddListener([&](int i, int b, int s, int p) { assigned.push_back({i, b, s, p}); });
        rider->AssignMaterial(bootsItem, 0, 0, 0, true, true);
        ASSERT_GE(assigned.size(), 2u);
        // The main item is reported first and its pair directly after it, with the matching brand,
        // style and palette.
        EXPECT_EQ(assigned[1], (std::vector<int>{lacesItem, 0, 0, 0}));
        EXPECT_TRUE(PrefsHelper::HasKey(rider->Item(lacesItem)->GetStyleAppliedKey()));

        assigned.clear();
        rider->AssignMaterial(rider->GetFirstItemIndexesByName("Plastics"), 0, 0, 0, true, true);
        ASSERT_FALSE(assigned.empty());
        // Both rounds ask for palette 0. With the flag off the MxDetails look at position 0 comes
        // last; with it on the FmxDetails look at position 1 does, although it was not the one
        // asked for.
        EXPECT_EQ(assigned.back()[3], fmxOn ? 1 : 0) << "the look of the flag's group is assigned last";
    }
}

}  // namespace
}  // namespace mx
