/*
 * Bikes are bought, selected and applied in a garage priced by the catalogue, and the engine
 * stroke is switched on a synced bike controller. Garage and Controller build the two objects the
 * tests work on, and each outcome is checked in up to three places: the bike list, the PrefsHelper
 * store and the profile's record of purchases and uploads. Currencies sets the balance a test
 * starts with, which decides whether a purchase can succeed. The panel tests reuse this fixture
 * but take the selector and panel that BuildMenuGarage creates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/storage/Files.h"
#include "src/content/PathKeys.h"
#include "src/customization/CustomizationInstall.h"
#include "src/customization/controller/AllCustomizators.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/garage/BikeSelectorServerAdapter.h"
#include "src/customization/garage/BikeStrokeToggle.h"
#include "src/customization/garage/SelectBikeController.h"
#include "src/customization/garage/SelectBikeUIPanel.h"
#include "src/frame/PrefsHelper.h"
#include "src/riding/RidingContent.h"
#include "tests/src/customization/ShippedCatalogueFixture.h"

namespace mx {
namespace {

// The garage of the bikes we ship, priced by the shipped catalogue.
class GarageTest : public test::ShippedCatalogueFixture {
protected:
    // The bikes carry only an id, with zero prices and nothing owned, so the prices and ownership
    // seen later come from Sync. The list order is the selling order. The list is filled before
    // the first step, and Sync runs after it.
    SelectBikeController* Garage(const std::vector<std::string>& ids = {"1975", "1980", "1985", "1990"}) {
        auto* garage = engine::GameObject::Create("SelectBike")->AddComponent<SelectBikeController>();
        for (const std::string& id : ids)
            garage->Bikes.push_back(BikeItem{{}, id, nullptr, 0, 0, false, false, false, false});
        Step();
        garage->Sync();
        return garage;
    }

    // Runs the controller's own sync to its end, for at most 120 steps; a sync that does not
    // finish fails here with the bike's id.
    CustomiztionController* Controller(const std::string& id) {
        auto* controller = engine::GameObject::Create("Customization_" + id)->AddComponent<CustomiztionController>();
        controller->_id = id;
        const engine::Coroutine run = controller->StartCoroutine(controller->Sync());
        for (int i = 0; i < 120 && run.isRunning(); ++i) Step();
        EXPECT_TRUE(controller->IsInitialize()) << id;
        return controller;
    }
};

TEST_F(GarageTest, BikesAreSoldInOrderAtTheirCataloguePricesAndAppliedWhenBought) {
    CurrencyController* currencies = Currencies(12000, 100);
    SelectBikeController* garage = Garage();
    // Nothing stored: the first bike, always owned, is applied and stored.
    EXPECT_EQ(PrefsHelper::GetString("AppliedBike"), "1975");
    EXPECT_EQ(garage->GetSelectedId(), "1975");
    EXPECT_TRUE(garage->Bikes[0].isBought);
    EXPECT_FALSE(PrefsHelper::HasKey("1975_Bought")) << "always owned without a stored key";
    // Index 0 is owned from the start, so the next bike for sale is index 1.
    EXPECT_EQ(garage->GetFirstNotPurchasedIndex(), 1);

    // Out of order: the 1985 waits for the 1980.
    EXPECT_FALSE(garage->BuyBike(2, false));
    // The 100 gems would cover the 1985, so the refusal comes from the order alone, and nothing is
    // charged.
    EXPECT_EQ(currencies->Gems.Value(), 100);
    EXPECT_FALSE(garage->Bikes[2].isBought);

    ASSERT_TRUE(garage->BuyBike(1, false));
    EXPECT_EQ(currencies->Coins.Value(), 12000 - 2500);
    EXPECT_EQ(PrefsHelper::GetString("AppliedBike"), "1980");
    EXPECT_EQ(PrefsHelper::GetInt("1980_Bought"), 1);
    // The same call as before now succeeds because the 1980 is owned. It takes 100 - 40 = 60 gems
    // and leaves the coins at 9500.
    ASSERT_TRUE(garage->BuyBike(2, false));
    EXPECT_EQ(currencies->Gems.Value(), 40) << "the 1985 costs gems";
    EXPECT_EQ(currencies->Coins.Value(), 9500);
    // One upload per successful purchase: the refused attempt in between added neither a key nor
    // an upload.
    EXPECT_EQ(profile_->bought, (std::vector<std::string>{"1980_Bought", "1985_Bought"}));
    EXPECT_EQ(profile_->uploads, 2);
    EXPECT_FALSE(garage->BuyBike(2, false)) << "owned already: no second charge";
    EXPECT_EQ(currencies->Gems.Value(), 40);

    // Selecting a bought bike and applying it stores it; a bike not bought is shown but not applied.
    garage->SelectBike(0);
    // SelectBike only changes the bike shown; the stored id changes when ApplySelectedBike runs,
    // and only for a bought bike.
    garage->ApplySelectedBike();
    EXPECT_EQ(PrefsHelper::GetString("AppliedBike"), "1975");
    garage->SelectBike(3);
    garage->ApplySelectedBike();
    EXPECT_EQ(PrefsHelper::GetString("AppliedBike"), "1975");

    const std::vector<Preference> bought = BikeSelectorServerAdapter().GetBoughtedBikes();
    // Three entries come back although the 1975 had no stored key when the garage opened: the
    // always owned bike is reported as well.
    ASSERT_EQ(bought.size(), 3u);
    EXPECT_EQ(bought[2].key, "1985_Bought");
    EXPECT_EQ(BikeSelectorServerAdapter().GetPreferences()[0].value, "1975");
}

TEST_F(GarageTest, ARefusedPurchaseChangesNothing) {
    // 2000 coins against a price of 2500, with the order in its favour, so only the money can
    // refuse this purchase.
    CurrencyController* currencies = Currencies(2000, 0);
    SelectBikeController* garage = Garage();
    // Counted after the garage is built and synced, so the comparison at the end covers the
    // purchase attempt alone.
    const int uploads = profile_->uploads;
    EXPECT_FALSE(garage->BuyBike(1, false));
    EXPECT_EQ(currencies->Coins.Value(), 2000);
    EXPECT_FALSE(garage->Bikes[1].isBought);
    EXPECT_FALSE(PrefsHelper::HasKey("1980_Bought"));
    EXPECT_EQ(PrefsHelper::GetString("AppliedBike"), "1975");
    EXPECT_EQ(profile_->uploads, uploads);
}

TEST_F(GarageTest, StoredAndServerOwnershipAndAnUnknownAppliedBike) {
    // A stored key makes a bike bought whatever the catalogue says; an applied id not in the list falls
    // back to the first bike.
    PrefsHelper::SetInt("1990_Bought", 1);
    PrefsHelper::SetString("AppliedBike", "2020");
    SelectBikeController* garage = Garage({"1980", "1990"});
    EXPECT_TRUE(garage->Bikes[1].isBought);
    EXPECT_FALSE(garage->Bikes[0].isBought);
    // The fallback goes by position and not by ownership: the 1980 is stored as applied although
    // it is not bought yet.
    EXPECT_EQ(PrefsHelper::GetString("AppliedBike"), "1980");

    // Two keys belong to bikes in this garage and one does not. The 1980 is news to the device,
    // while the 1990 is already stored as bought.
    std::map<std::string, std::string> server{{"1980_Bought", ""}, {"1990_Bought", ""}, {"Tier1_Bought", ""}};
    bool changed = false;
    BikeSelectorServerAdapter().SyncBought(changed, server);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(garage->Bikes[0].isBought);
    // SyncBought takes the keys of its own bikes out of the map and leaves the rest, so what
    // remains is not the garage's to handle.
    EXPECT_EQ(server, (std::map<std::string, std::string>{{"Tier1_Bought", ""}}));
}

TEST_F(GarageTest, TheEngineStrokeIsStoredLocallyAndTheEngineStyleAppliedAndSynced) {
    user_->id = 42;
    Currencies(5000, 0);
    SelectBikeController* garage = Garage();
    CustomiztionController* bike = Controller("1975");
    const int engine = bike->GetFirstItemIndexesByName(BikeStrokeToggle::EngineItem);
    // A negative index would mean the item was not found, so the test stops before using it.
    ASSERT_GE(engine, 0);
    const CustomizableItem& item = *bike->Item(engine);
    // This pins the two-stroke style to index 1, the number the checks on the applied style use
    // below.
    ASSERT_EQ(item.Brands[0].Styles[1]->StyleName(), BikeStrokeToggle::Stroke2Style);
    // The style is bought beforehand, so the toggle has an owned style to apply.
    ASSERT_TRUE(item.Brands[0].Styles[1]->Purchase(false));

    auto* host = engine::GameObject::Create("Strokes");
    auto* four = host->AddComponent<engine::Toggle>();
    auto* two = engine::GameObject::Create("Two")->AddComponent<engine::Toggle>();
    auto* strokes = host->AddComponent<BikeStrokeToggle>();
    // The toggles are assigned before the next step, in which the component takes up its starting
    // state.
    strokes->Stroke4 = four;
    strokes->Stroke2 = two;
    Step();
    // With no stroke stored and no other engine style applied, four-stroke is the starting state.
    EXPECT_EQ(strokes->GetCurrentStroke(), BikeStrokeToggle::Stroke4Style);
    EXPECT_FALSE(two->isOn());

    two->set_isOn(false);  // a toggle going off runs nothing
    EXPECT_FALSE(PrefsHelper::HasKey(BikeStrokeToggle::CurrentStrokeKey));
    two->set_isOn(true);
    // Switching on does two things: it stores 1 as the device's stroke and applies engine style 1
    // on the bike.
    EXPECT_EQ(BikeStrokeToggle::CurrentStroke(), 1);
    EXPECT_EQ(item.AppliedStyleIndex(), 1);
    // The setting stays on the device; the bike's engine style goes with the profile.
    bool synced = false;
    // The applied style must appear among the item's preferences under its own key with the value
    // 1.
    for (const Preference& preference : item.GetPreferences())
        synced = synced || (preference.key == item.GetStyleAppliedKey() && preference.value == "1");
    EXPECT_TRUE(synced);
    (void)garage;

    // A later visit starts with the two-stroke toggle on, storing nothing.
    PrefsHelper::DeleteKey(BikeStrokeToggle::CurrentStrokeKey);
    // The stroke key has just been deleted, but engine style 1 is still applied on the bike. The
    // second component also gets no four-stroke toggle, so it must cope with that one unset.
    auto* again = engine::GameObject::Create("Strokes2")->AddComponent<BikeStrokeToggle>();
    auto* twoAgain = engine::GameObject::Create("Two2")->AddComponent<engine::Toggle>();
    again->Stroke2 = twoAgain;
    Step();
    EXPECT_TRUE(twoAgain->isOn());
    // Showing the starting state must not act like a user's switch, or the deleted key would be
    // written again.
    EXPECT_FALSE(PrefsHelper::HasKey(BikeStrokeToggle::CurrentStrokeKey));
}

}  // namespace
}  // namespace mx

namespace mx {
namespace {

TEST_F(GarageTest, EveryShippedBikeRidesOnItsOwnTuningAndTheMenuGarageListsThem) {
    const auto path = PathKeys::GetFullPath("json/mx_parameters.json", PathType::streaming);
    ASSERT_TRUE(path.has_value());
    // Parsing runs with exceptions off, so malformed text gives a discarded value that fails the
    // is_object check below instead of throwing.
    const auto tuning = nlohmann::json::parse(engine::storage::Files::ReadAllText(*path).value_or(""), nullptr, false);
    ASSERT_TRUE(tuning.is_object());
    // A set drops equal entries, so its size matches the number of bikes only if no two share the
    // same mass, acceleration and front spring together. One equal value between two bikes is
    // still allowed.
    std::set<std::tuple<float, float, float>> handling;
    std::vector<std::string> ids;
    for (const RidingContent::Bike& bike : RidingContent::Bikes()) {
        ids.push_back(bike.id);
        EXPECT_FALSE(RidingContent::RiderTemplate(bike).is_null()) << bike.id;
        const auto& bikes = tuning["Motorcycles"];
        const auto found = std::find_if(bikes.begin(), bikes.end(), [&](const auto& b) { return b["Id"] == bike.id; });
        // The test ends here for a bike without tuning, because the lines below read through the
        // iterator.
        ASSERT_NE(found, bikes.end()) << bike.id;
        // Mass, power and handling each set the bike apart.
        handling.insert({(*found)["Mass"].get<float>(), (*found)["MoveAccelleration"].get<float>(),
                         (*found)["SuspFrontSpring"].get<float>()});
        EXPECT_TRUE(holder_->GetBike(bike.id).has_value()) << bike.id << " has a price";
    }
    // The order counts as well as the names, since bikes are sold in list order.
    EXPECT_EQ(ids, (std::vector<std::string>{"1975", "1980", "1985", "1990"}));
    EXPECT_EQ(handling.size(), ids.size());

    // The call returns the rider's controller, while the selector it also creates is reached
    // through Find.
    CustomiztionController* rider = CustomizationInstall::BuildMenuGarage();
    EXPECT_EQ(rider->_id, "rider");
    std::vector<std::string> garage;
    for (const BikeItem& bike : SelectBikeController::Find()->Bikes) garage.push_back(bike.Id);
    EXPECT_EQ(garage, ids);
}

}  // namespace
}  // namespace mx

namespace mx {
namespace {

// Works on the garage and panel as the menu builds them, instead of a bare selector with a list
// filled by hand.
class GaragePanelTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        CustomizationInstall::BuildMenuGarage();
        garage_ = SelectBikeController::Find();
        // The cast gives null for any other kind of panel. The fatal check then ends the set-up,
        // and GoogleTest does not run the test body.
        panel_ = dynamic_cast<SelectBikeUIPanel*>(garage_->Panel());
        ASSERT_NE(panel_, nullptr);
        Step();
        // As in Garage, a step passes before the sync, so the new components have had a frame to
        // start.
        garage_->Sync();
    }

    SelectBikeController* garage_ = nullptr;
    SelectBikeUIPanel* panel_ = nullptr;
};

TEST_F(GaragePanelTest, ABikeOutOfOrderIsLockedAndTheAppliedOneReadsAppliedUntilTheStrokeChanges) {
    // No coins and 100 gems: enough for the 1985 but not for the 1980, so one bike is held back by
    // order and the other by price.
    Currencies(0, 100);
    garage_->SelectBike(2);
    panel_->UpdatePanel(2);
    EXPECT_TRUE(panel_->LockPlayerPanel.Get()->activeSelf());
    // The text names the bike just before the selected one in the list, index 1 for the selected
    // 2.
    EXPECT_EQ(panel_->LockPlayerText.Get()->text(), "unlock 1980 first");
    EXPECT_FALSE(panel_->BuyButton.Get()->gameObject()->activeSelf());
    // The currency icon is set even while the bike is locked: the 1985 costs gems, so the gem
    // shows and the coin does not.
    EXPECT_TRUE(panel_->Gem.Get()->activeSelf());
    EXPECT_FALSE(panel_->Coin.Get()->activeSelf());

    garage_->SelectBike(1);
    panel_->UpdatePanel(1);
    EXPECT_FALSE(panel_->LockPlayerPanel.Get()->activeSelf());
    // Being too poor does not hide the buy button; only the order does. The price is shown and the
    // click is refused later.
    EXPECT_TRUE(panel_->BuyButton.Get()->gameObject()->activeSelf());
    EXPECT_EQ(panel_->CurrentItemPrice.Get()->text(), "2500");
    panel_->BuyButton.Get()->onClick.Invoke();  // too few coins: offered still
    EXPECT_FALSE(garage_->Bikes[1].isBought);
    EXPECT_TRUE(panel_->BuyButton.Get()->gameObject()->activeSelf());

    garage_->SelectBike(0);
    panel_->UpdatePanel(0);
    // The first bike is owned and already applied, so there is nothing to apply and the button is
    // disabled.
    EXPECT_EQ(panel_->CurrentItemApplyText.Get()->text(), "APPLIED");
    EXPECT_FALSE(panel_->ApplySelectedBikeButton.Get()->interactable());
    // A changed stroke gives the applied bike something to apply again. The flag is set before
    // SetupSelectButton, which brings the label and the button in line with it.
    panel_->SetStrokeChanged(true);
    panel_->SetupSelectButton();
    EXPECT_EQ(panel_->CurrentItemApplyText.Get()->text(), "APPLY");
    EXPECT_TRUE(panel_->ApplySelectedBikeButton.Get()->interactable());
}

}  // namespace
}  // namespace mx
