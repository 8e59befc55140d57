#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/account/protocol/Preference.h"

namespace mx {

// A key-to-value table of synced preferences; an empty value stands for "no value" (the wire's null).
using PreferenceTable = std::map<std::string, std::string>;

// One local set of synced preferences: an ordered list with at most one entry per key, each marked
// not yet uploaded (IsNotUpdate) until a post carrying its current value has been answered, or the
// login sync has found the same value on the server. Never written to the store: rebuilt from the
// local state by the login sync. Main thread only.
class ProfilePreferences {
public:
    // Nothing for a pref without value when withoutValueNull is true. An entry of the same key takes
    // the pref's value and type and is marked not uploaded (even for an equal value), keeping its
    // place; otherwise the pref is appended as it is.
    void Add(const Preference& pref, bool withoutValueNull);
    void AddRange(const std::vector<Preference>& prefs, bool withoutValueNull);
    // When the store has the key: an untyped, not yet uploaded entry holding the stored value as text.
    void AddIntPreference(const std::string& key);
    void AddFloatPreference(const std::string& key);

    // The value of the key's entry; nothing when the set has no such entry.
    std::optional<std::string> GetValue(const std::string& key) const;
    std::vector<Preference> Get() const { return _profilePrefs; }
    std::vector<Preference> GetNotUpdated() const;
    PreferenceTable GetNotUpdatedDictionary() const;
    // Marks as uploaded every not yet uploaded entry whose key and value equal a pair of the table.
    void SyncUploaded(const PreferenceTable& uploaded);
    void Clear() { _profilePrefs.clear(); }
    // Drops the key's entry, when there is one.
    void Remove(const std::string& key);

    std::size_t Count() const { return _profilePrefs.size(); }

    // The first value of each key, in order (later duplicates ignored).
    static PreferenceTable ToTable(const std::vector<Preference>& prefs);

private:
    std::vector<Preference> _profilePrefs;
};

}  // namespace mx
