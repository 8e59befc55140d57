#include "src/account/profile/ProfilePreferences.h"

#include <algorithm>
#include <cstdio>

#include "src/frame/PrefsHelper.h"

namespace mx {

void ProfilePreferences::Add(const Preference& pref, bool withoutValueNull) {
    if (withoutValueNull && pref.value.empty()) return;
    auto existing = std::find_if(_profilePrefs.begin(), _profilePrefs.end(),
                                 [&](const Preference& p) { return p.key == pref.key; });
    if (existing == _profilePrefs.end()) {
        _profilePrefs.push_back(pref);
        return;
    }
    existing->value = pref.value;
    existing->Type = pref.Type;
    existing->IsNotUpdate = true;
}

void ProfilePreferences::Remove(const std::string& key) {
    _profilePrefs.erase(
        std::remove_if(_profilePrefs.begin(), _profilePrefs.end(), [&](const Preference& p) { return p.key == key; }),
        _profilePrefs.end());
}

void ProfilePreferences::AddRange(const std::vector<Preference>& prefs, bool withoutValueNull) {
    for (const auto& pref : prefs) Add(pref, withoutValueNull);
}

void ProfilePreferences::AddIntPreference(const std::string& key) {
    if (!PrefsHelper::HasKey(key)) return;
    Add(Preference(key, std::to_string(PrefsHelper::GetInt(key))), false);
}

void ProfilePreferences::AddFloatPreference(const std::string& key) {
    // Read as a float: reading a float key as an int would send its whole part only.
    if (!PrefsHelper::HasKey(key)) return;
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(PrefsHelper::GetFloat(key)));
    Add(Preference(key, text), false);
}

std::optional<std::string> ProfilePreferences::GetValue(const std::string& key) const {
    for (const auto& p : _profilePrefs)
        if (p.key == key) return p.value;
    return std::nullopt;
}

std::vector<Preference> ProfilePreferences::GetNotUpdated() const {
    std::vector<Preference> result;
    for (const auto& p : _profilePrefs)
        if (p.IsNotUpdate) result.push_back(p);
    return result;
}

PreferenceTable ProfilePreferences::GetNotUpdatedDictionary() const {
    return ToTable(GetNotUpdated());
}

void ProfilePreferences::SyncUploaded(const PreferenceTable& uploaded) {
    for (auto& p : _profilePrefs) {
        if (!p.IsNotUpdate) continue;
        const auto it = uploaded.find(p.key);
        if (it != uploaded.end() && it->second == p.value) p.IsNotUpdate = false;
    }
}

PreferenceTable ProfilePreferences::ToTable(const std::vector<Preference>& prefs) {
    PreferenceTable table;
    for (const auto& p : prefs) table.emplace(p.key, p.value);  // emplace keeps the first of a key
    return table;
}

}  // namespace mx
