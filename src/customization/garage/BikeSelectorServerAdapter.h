#pragma once

#include <map>
#include <string>
#include <vector>

#include "src/account/customization/IBikeSelectorServerAdapter.h"

namespace mx {

class SelectBikeController;

// The profile sync's side of the garage: the applied bike and the bought bikes of the scene's bike
// list, and the bought bikes the server knows merged into it. Without a bike list it is not
// initialised and merges nothing.
class BikeSelectorServerAdapter final : public IBikeSelectorServerAdapter {
public:
    bool IsInitialize() const override;
    std::vector<Preference> GetPreferences() const override;
    std::vector<Preference> GetBoughtedBikes() const override;
    void SyncBought(bool& hasChanged, std::map<std::string, std::string>& serverPrefs) override;

private:
    static SelectBikeController* Controller();
};

}  // namespace mx
