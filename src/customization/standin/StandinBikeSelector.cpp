/*
 * Reports the applied and bought bikes from the stored preferences and merges the server's
 * purchases into them. The report and the merge share one key per bike, the id followed by the
 * bought suffix, so both must build it through BoughtKey.
 */
#include "src/customization/standin/StandinBikeSelector.h"

#include "src/frame/AllServices.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx::standin {

namespace {

std::string BoughtKey(const std::string& bike) {
    return bike + PrefsKeys::BoughtPrefix;
}

}  // namespace

StandinBikeSelector::StandinBikeSelector() : bikes{PrefsKeys::DefaultBike} {}

std::vector<Preference> StandinBikeSelector::GetPreferences() const {
    const std::string applied =
        PrefsHelper::HasKey(PrefsKeys::AppliedBike) ? PrefsHelper::GetString(PrefsKeys::AppliedBike) : std::string();
    return {Preference(PrefsKeys::AppliedBike, applied, PreferenceType::String)};
}

std::vector<Preference> StandinBikeSelector::GetBoughtedBikes() const {
    std::vector<Preference> result;
    for (const auto& bike : bikes)
        if (PrefsHelper::GetInt(BoughtKey(bike)) == 1) result.emplace_back(BoughtKey(bike), std::string());
    return result;
}

void StandinBikeSelector::SyncBought(bool& hasChanged, std::map<std::string, std::string>& serverPrefs) {
    for (const auto& bike : bikes) {
        const std::string key = BoughtKey(bike);
        auto it = serverPrefs.find(key);
        // A bike the server does not list keeps its local state: the merge adds purchases and
        // never takes one back.
        if (it == serverPrefs.end()) continue;
        if (PrefsHelper::GetInt(key) != 1) {
            PrefsHelper::SetInt(key, 1);
            if (auto* profile = AllServices::Container().Single<IProfilePrefsSync>()) profile->UpdateBoughtPrefs(key);
            hasChanged = true;
        }
        // The key leaves the map even when the bike was already bought, so what remains is what no
        // bike here claimed.
        serverPrefs.erase(it);
    }
}

}  // namespace mx::standin
