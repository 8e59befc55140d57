/*
 * Finds a division by its key and gathers or syncs the bought practice over the disciplines of one
 * play mode.
 */
#include "src/levels/LevelsPlayMode.h"

#include <charconv>

namespace mx {

std::shared_ptr<Division> LevelsPlayMode::FindDivisionByDisciplineId(std::string_view key) const {
    const std::size_t separator = key.find('_');
    if (separator == std::string_view::npos) return nullptr;
    const std::string_view first = key.substr(0, separator);
    int discipline = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), discipline);
    // The whole part before the underscore must be a number: "1_7" gives 1, while "1a_7" stops
    // early at the letter and "_7" has no digits, so both return null.
    if (first.empty() || error != std::errc() || end != first.data() + first.size()) return nullptr;
    if (discipline < 0 || static_cast<std::size_t>(discipline) >= _divisionsByDiscipline.size()) return nullptr;
    for (const auto& division : _divisionsByDiscipline[static_cast<std::size_t>(discipline)].Divisions()) {
        // The full key is compared, so "01_7" also picks list 1 but does not match a division
        // keyed "1_7".
        if (division->IdByDisciplines() == key) return division;
    }
    return nullptr;
}

std::vector<Preference> LevelsPlayMode::GetBoughtedPreferences() const {
    std::vector<Preference> result;
    for (const auto& discipline : _divisionsByDiscipline) {
        auto bought = discipline.GetBoughtedPreferences();
        result.insert(result.end(), std::make_move_iterator(bought.begin()), std::make_move_iterator(bought.end()));
    }
    return result;
}

void LevelsPlayMode::SyncBought(bool& changed, std::map<std::string, std::string>& serverPrefs) {
    for (auto& discipline : _divisionsByDiscipline) discipline.SyncBought(changed, serverPrefs);
}

}  // namespace mx
