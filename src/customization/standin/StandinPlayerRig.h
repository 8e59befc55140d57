#pragma once

#include "src/replays/IPlayerRig.h"

namespace mx::standin {

// No rig yet: no customization controllers, so a saved best replay carries empty customization maps
// (the bike map still names the applied bike).
class StandinPlayerRig : public IPlayerRig {
public:
    const ICustomizePrefsSource* RiderCustomizeController() const override { return nullptr; }
    const ICustomizePrefsSource* BikeCustomizeController() const override { return nullptr; }
};

}  // namespace mx::standin
