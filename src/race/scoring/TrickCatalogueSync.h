#pragma once

#include "src/account/profile/ITrickCatalogue.h"

namespace mx {

// The synced sets' view of the scene's trick catalogue (AllMXTricksManager::Instance()), looked up on
// every call: with no catalogue in the scene the lists are empty and nothing can be marked bought.
class TrickCatalogueSync : public ITrickCatalogue {
public:
    std::vector<Entry> Tiers() const override;
    std::vector<Entry> Tricks() const override;
    bool SetTierBought(const std::string& name) override;
    bool SetTrickBought(const std::string& name) override;
};

}  // namespace mx
