#pragma once

#include "src/replays/ICustomizePrefsSource.h"

namespace mx {

// The player's rig assembler as the replays see it: the customization controllers of the player's
// rider and of the applied bike. Either may be missing (null) while no rig is assembled.
class IPlayerRig {
public:
    virtual ~IPlayerRig() = default;
    virtual const ICustomizePrefsSource* RiderCustomizeController() const = 0;
    virtual const ICustomizePrefsSource* BikeCustomizeController() const = 0;
};

}  // namespace mx
