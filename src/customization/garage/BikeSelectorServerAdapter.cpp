/*
 * Passes the garage's bike list to the profile sync as preferences and marks server-known
 * purchases as bought. The list is looked up on each call, so no pointer to it outlives a scene
 * here.
 */
#include "src/customization/garage/BikeSelectorServerAdapter.h"

#include "src/customization/garage/SelectBikeController.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

SelectBikeController* BikeSelectorServerAdapter::Controller() {
    return SelectBikeController::Find();
}

bool BikeSelectorServerAdapter::IsInitialize() const {
    return Controller() != nullptr;
}

std::vector<Preference> BikeSelectorServerAdapter::GetPreferences() const {
    const std::string applied =
        PrefsHelper::HasKey(PrefsKeys::AppliedBike) ? PrefsHelper::GetString(PrefsKeys::AppliedBike) : std::string();
    // The entry is present even when no bike was applied; its value is then empty.
    return {Preference(PrefsKeys::AppliedBike, applied, PreferenceType::String)};
}

std::vector<Preference> BikeSelectorServerAdapter::GetBoughtedBikes() const {
    std::vector<Preference> result;
    // The key alone marks a bike as bought, so the value stays empty.
    if (const SelectBikeController* controller = Controller())
        for (const std::string& key : controller->GetBoughtedKeys()) result.emplace_back(key, std::string());
    return result;
}

void BikeSelectorServerAdapter::SyncBought(bool& hasChanged, std::map<std::string, std::string>& serverPrefs) {
    SelectBikeController* controller = Controller();
    if (controller == nullptr) return;
    for (BikeItem& bike : controller->Bikes) {
        const auto found = serverPrefs.find(SelectBikeController::GetBikeBoughtKey(bike.GetId()));
        if (found == serverPrefs.end()) continue;
        if (!bike.isBought) {
            controller->SetBought(bike);
            hasChanged = true;
        }
        // Matched keys leave the caller's map even if the bike was already bought, so only entries
        // without a bike here remain. The flag is only ever raised, which keeps a change the
        // caller noted earlier.
        serverPrefs.erase(found);
    }
}

}  // namespace mx
