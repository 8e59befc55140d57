#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "src/replays/IPlayerRig.h"

namespace mx {

class CustomizationPreferences;

// The player's rider and applied bike as the replays see them: the synced preferences of the trees built
// from the unpacked catalogues, which read the same stored keys the rig's controllers do. A catalogue not
// unpacked yet is asked for, and its object is missing (null) until it is there.
class CataloguePlayerRig : public IPlayerRig {
public:
    CataloguePlayerRig();
    ~CataloguePlayerRig() override;

    // Valid until the next call for the same object.
    const ICustomizePrefsSource* RiderCustomizeController() const override;
    const ICustomizePrefsSource* BikeCustomizeController() const override;

private:
    struct Tree;
    const ICustomizePrefsSource* Source(const std::string& controllerId) const;

    mutable std::map<std::string, std::unique_ptr<Tree>> _trees;
    mutable std::set<std::string> _asked;
};

}  // namespace mx
