/*
 * Restores, shows, sells and applies the garage's bikes, keeping the scene models, the flags in
 * the list and the stored preferences in step. Setup runs the main chain: the applied bike is
 * restored and shown, the bought flags are refreshed from the store, and then the panel is built
 * from the result. Browsing through SelectBike writes no preference; restoring, applying and
 * buying do. CanBuy, BuyBike and ApplySelectedBike read the isBought flags and not the store, so
 * UpdateBikesBoughtInfo has to run before them.
 */
#include "src/customization/garage/SelectBikeController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "src/account/currency/CurrencyController.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/customization/catalogue/LoadedEquipmentsJson.h"
#include "src/customization/garage/IGaragePanel.h"
#include "src/customization/model/CustomizationPrefs.h"
#include "src/customization/prefs/AppliedBikePreference.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

std::string SelectBikeController::GetAppliedPref(bool isGhost) {
    return AppliedBikePreference().GetAppliedPref(isGhost);
}

std::string SelectBikeController::GetBikeBoughtKey(const std::string& bikeId) {
    return bikeId + PrefsKeys::BoughtPrefix;
}

IGaragePanel* SelectBikeController::Panel() const {
    // This is a cross-cast from the component to its interface: a component that does not
    // implement IGaragePanel gives null, and Setup then leaves the panel out.
    return dynamic_cast<IGaragePanel*>(PanelRef.Get());
}

SelectBikeController* SelectBikeController::Find() {
    return engine::Object::FindObjectOfType<SelectBikeController>();
}

void SelectBikeController::Start() {
    EnableLatestAppliedBike();
    UpdateBikesBoughtInfo();
}

void SelectBikeController::Sync() {
    const LoadedEquipmentsJson* holder = LoadedEquipmentsJson::Registered();
    const LoadedBundlesJson* bundles = LoadedBundlesJson::Registered();
    // A call that comes too early just returns and schedules no retry, so Sync has to be called
    // again once both lists are in.
    if (holder == nullptr || !holder->Initialized || bundles == nullptr || !bundles->Initialized()) return;
    for (BikeItem& bike : Bikes) {
        const std::optional<BikeItemDto> entry = holder->GetBike(bike.GetId());
        if (!entry) {
            // Every garage bike is expected in the catalogue; one missing keeps its own values.
            engine::Debug::LogWarning("Garage: no catalogue entry for bike " + bike.GetId());
            continue;
        }
        bike.Cost = entry->Cost;
        bike.CostCategory = entry->CostCategory;
        bike.isAlwaysBought = entry->isAlwaysBought;
        bike.isNew = entry->isNew;
    }
    // The catalogue values have to be in place by now: Setup derives the bought flags from
    // isAlwaysBought.
    Setup();
}

void SelectBikeController::Setup() {
    EnableLatestAppliedBike();
    UpdateBikesBoughtInfo();
    if (IGaragePanel* panel = Panel()) panel->BuildPanel(*this);
}

// Writes isSelected on the whole list, so at most one bike is selected, which GetSelectedId and
// GetSelectedIndex rely on. An index that matches no bike, such as -1, hides every model and
// leaves nothing selected.
void SelectBikeController::ShowOnly(int index) {
    for (std::size_t i = 0; i < Bikes.size(); ++i) {
        BikeItem& bike = Bikes[i];
        bike.isSelected = static_cast<int>(i) == index;
        if (engine::Transform* model = bike.BikeObject.Get()) model->gameObject()->SetActive(bike.isSelected);
    }
}

void SelectBikeController::EnableLatestAppliedBike() {
    if (Bikes.empty()) return;
    LatestAppliedBikeId = GetAppliedPref(false);
    int index = -1;
    for (std::size_t i = 0; i < Bikes.size(); ++i)
        if (Bikes[i].GetId() == LatestAppliedBikeId) index = static_cast<int>(i);
    // A stored id that matches no bike falls back to the first one. The id is written back below,
    // so the store and the shown bike agree from here on.
    if (index < 0) {
        index = 0;
        LatestAppliedBikeId = Bikes.front().GetId();
    }
    SetApplyedBike(LatestAppliedBikeId);
    ShowOnly(index);
    OnSelectBike.Invoke(LatestAppliedBikeId);
}

void SelectBikeController::UpdateBikesBoughtInfo() {
    // An always-bought bike gets the flag even with no stored purchase, so isBought and GetBought
    // can differ.
    for (BikeItem& bike : Bikes) bike.isBought = GetBought(bike) == 1 || bike.isAlwaysBought;
}

void SelectBikeController::SetApplyedBike(const std::string& id) {
    PrefsHelper::SetString(PrefsKeys::AppliedBike, id);
    CustomizationPrefs::Send(Preference(PrefsKeys::AppliedBike, id, PreferenceType::String), false);
}

void SelectBikeController::SelectBike(int index) {
    ShowOnly(index);
    const std::string id = GetSelectedId();
    // With an index outside the list nothing is selected, the id is empty and the listeners hear
    // nothing.
    if (!id.empty()) OnSelectBike.Invoke(id);
}

void SelectBikeController::ApplySelectedBike() {
    for (const BikeItem& bike : Bikes)
        if (bike.isSelected && bike.isBought) SetApplyedBike(bike.GetId());
    const std::string id = GetSelectedId();
    if (!id.empty()) OnApplySelectedBike.Invoke(id);
}

bool SelectBikeController::BuyBike(int index, bool isFree) {
    engine::Debug::Log("Try to buy bike #" + std::to_string(index));
    if (index < 0 || static_cast<std::size_t>(index) >= Bikes.size()) return false;
    BikeItem& bike = Bikes[static_cast<std::size_t>(index)];
    // These refusals come before the payment, so a bike that is owned or out of order takes no
    // currency. A free purchase skips the payment but still follows the list order.
    if (bike.isBought || !CanBuy(index)) return false;
    if (!isFree) {
        CurrencyController* currencies = CurrencyController::Instance();
        if (currencies == nullptr) return false;
        // Category 1 is paid in gems and any other value in coins.
        Currency& account = bike.CostCategory == 1 ? currencies->Gems : currencies->Coins;
        if (!account.Decrease(bike.Cost)) return false;
    }
    UnlockTheBike(bike);
    return true;
}

bool SelectBikeController::CanBuy(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Bikes.size()) return false;
    // Bike 3, for example, needs Bikes[2].isBought. Testing for index 0 first also keeps the
    // subtraction from wrapping around on the unsigned type.
    return index == 0 || Bikes[static_cast<std::size_t>(index) - 1].isBought;
}

void SelectBikeController::UnlockTheBike(BikeItem& bike) {
    // The applied bike is handed over first so that the one upload carries both.
    SetApplyedBike(bike.GetId());
    // Set before the event, so listeners already see the bike as bought, and the next bike in the
    // list passes CanBuy without a refresh from the store.
    bike.isBought = true;
    CustomizationPrefs::SetItemBought(GetBikeBoughtKey(bike.GetId()), true, false);
    OnApplySelectedBike.Invoke(bike.GetId());
}

void SelectBikeController::SetBought(BikeItem& bike) {
    bike.isBought = true;
    CustomizationPrefs::SetItemBought(GetBikeBoughtKey(bike.GetId()), false, false);
}

int SelectBikeController::GetBought(const BikeItem& bike) const {
    return PrefsHelper::GetInt(GetBikeBoughtKey(bike.GetId()));
}

bool SelectBikeController::CheckBikeBoughtOrNot(int index, bool fromPrefs) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Bikes.size()) return false;
    const BikeItem& bike = Bikes[static_cast<std::size_t>(index)];
    // The two sources can disagree: an always-bought bike with no stored purchase is false from
    // the preferences and true from the flag.
    return fromPrefs ? GetBought(bike) == 1 : bike.isBought;
}

std::string SelectBikeController::GetSelectedId() const {
    for (const BikeItem& bike : Bikes)
        if (bike.isSelected) return bike.GetId();
    return {};
}

int SelectBikeController::GetSelectedIndex() const {
    for (std::size_t i = 0; i < Bikes.size(); ++i)
        if (Bikes[i].isSelected) return static_cast<int>(i);
    return -1;
}

// Gives 0 when even the first bike is not bought, and -1 when the whole list is.
int SelectBikeController::GetFirstNotPurchasedIndex() const {
    for (std::size_t i = 0; i < Bikes.size(); ++i)
        if (!Bikes[i].isBought) return static_cast<int>(i);
    return -1;
}

// Goes by the flags, so the keys of always-bought bikes are included even if nothing is stored
// under them.
std::vector<std::string> SelectBikeController::GetBoughtedKeys() const {
    std::vector<std::string> keys;
    for (const BikeItem& bike : Bikes)
        if (bike.isBought) keys.push_back(GetBikeBoughtKey(bike.GetId()));
    return keys;
}

}  // namespace mx
