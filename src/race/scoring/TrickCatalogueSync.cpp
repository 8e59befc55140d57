#include "src/race/scoring/TrickCatalogueSync.h"

#include "src/frame/AllServices.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/race/scoring/AllMXTricksManager.h"

namespace mx {

namespace {

template <class T>
std::vector<ITrickCatalogue::Entry> EntriesOf(const std::vector<T>& records) {
    std::vector<ITrickCatalogue::Entry> entries;
    entries.reserve(records.size());
    for (const auto& r : records) entries.push_back({r.Name, r.IsBought()});
    return entries;
}

// Marks the named record bought: stored 1 under its key, the key added to the profile's bought set.
template <class T>
bool MarkBought(std::vector<T>& records, const std::string& name, const std::string& key) {
    for (auto& r : records) {
        if (r.Name != name) continue;
        if (r.IsBought()) return false;
        r.Bought = 1;
        PrefsHelper::SetInt(key, 1);
        if (auto* profile = AllServices::Container().Single<IProfilePrefsSync>()) profile->UpdateBoughtPrefs(key);
        return true;
    }
    return false;
}

}  // namespace

std::vector<ITrickCatalogue::Entry> TrickCatalogueSync::Tiers() const {
    const AllMXTricksManager* catalogue = AllMXTricksManager::Instance();
    return catalogue != nullptr ? EntriesOf(catalogue->Tiers()) : std::vector<Entry>();
}

std::vector<ITrickCatalogue::Entry> TrickCatalogueSync::Tricks() const {
    const AllMXTricksManager* catalogue = AllMXTricksManager::Instance();
    return catalogue != nullptr ? EntriesOf(catalogue->Tricks()) : std::vector<Entry>();
}

bool TrickCatalogueSync::SetTierBought(const std::string& name) {
    AllMXTricksManager* catalogue = AllMXTricksManager::Instance();
    return catalogue != nullptr && MarkBought(catalogue->_tiers, name, PrefsKeys::GetTierBought(name));
}

bool TrickCatalogueSync::SetTrickBought(const std::string& name) {
    AllMXTricksManager* catalogue = AllMXTricksManager::Instance();
    return catalogue != nullptr && MarkBought(catalogue->_tricks, name, PrefsKeys::GetTrickBought(name));
}

}  // namespace mx
