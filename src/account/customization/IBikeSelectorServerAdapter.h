#pragma once

#include <map>
#include <string>
#include <vector>

#include "src/account/protocol/Preference.h"

namespace mx {

// The garage's side of the synced preferences: the applied bike and the bought bikes.
class IBikeSelectorServerAdapter {
public:
    virtual ~IBikeSelectorServerAdapter() = default;
    // True when the bike selection controller sits beside the adapter.
    virtual bool IsInitialize() const = 0;
    // One String preference {"AppliedBike", the stored applied bike id, empty when not stored}.
    virtual std::vector<Preference> GetPreferences() const = 0;
    // One preference {bike id + "_Bought", no value} per bought bike.
    virtual std::vector<Preference> GetBoughtedBikes() const = 0;
    // For each bike whose bought key is in serverPrefs: marks a bike not yet bought as bought (stored,
    // added to the bought set) and raises hasChanged; removes the key from serverPrefs.
    virtual void SyncBought(bool& hasChanged, std::map<std::string, std::string>& serverPrefs) = 0;
};

}  // namespace mx
