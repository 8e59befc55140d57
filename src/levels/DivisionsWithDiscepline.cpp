/*
 * Exchanges the bought practices of a list of divisions with the profile's preferences, by key and
 * in both directions.
 */
#include "src/levels/DivisionsWithDiscepline.h"

namespace mx {

std::vector<Preference> DivisionsWithDiscepline::GetBoughtedPreferences() const {
    std::vector<Preference> result;
    for (const auto& division : _divisions) {
        if (division->GetPracticeUnlock()) {
            Preference preference;
            preference.key = division->GetPracticeBoughtKey();
            result.push_back(std::move(preference));
        }
    }
    return result;
}

void DivisionsWithDiscepline::SyncBought(bool& changed, std::map<std::string, std::string>& serverPrefs) {
    for (const auto& division : _divisions) {
        const auto found = serverPrefs.find(division->GetPracticeBoughtKey());
        if (found == serverPrefs.end()) continue;
        // A division already bought is not stored again and leaves changed alone. The flag is
        // never set to false here, so the caller has to initialise it.
        if (!division->GetPracticeUnlock()) {
            division->SetPracticeUnlock();
            changed = true;
        }
        serverPrefs.erase(found);
    }
}

}  // namespace mx
