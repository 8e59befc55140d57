#pragma once

#include <map>
#include <string>
#include <vector>

#include "src/account/customization/IBikeSelectorServerAdapter.h"

namespace mx::standin {

// Until the garage exists: a selector of the configured bikes (the default bike), bought when its
// "<id>_Bought" key stores 1, the applied bike read from "AppliedBike". A bike bought on the server is
// stored as bought and its key goes into the profile's bought set.
class StandinBikeSelector : public IBikeSelectorServerAdapter {
public:
    StandinBikeSelector();

    bool IsInitialize() const override { return true; }
    std::vector<Preference> GetPreferences() const override;
    std::vector<Preference> GetBoughtedBikes() const override;
    void SyncBought(bool& hasChanged, std::map<std::string, std::string>& serverPrefs) override;

    std::vector<std::string> bikes;
};

}  // namespace mx::standin
