#pragma once

#include <memory>

#include "src/replays/IAppliedBike.h"
#include "src/replays/IBikeCatalog.h"
#include "src/replays/IPlayerRig.h"
#include "src/account/profile/IUserIdSource.h"

namespace mx {

// What the replays read of the garage, the rig and the profile, each behind a small interface, set by
// the owning code (the customization stand-ins until the garage exists). While nothing is set: no
// bikes, an empty applied bike, no rig controllers, and the account's registered user id (none while
// nothing is registered). Setting null puts that back. Main thread only.
class ReplayNeighbours {
public:
    ReplayNeighbours() = delete;

    static const IBikeCatalog& BikeCatalog();
    static const IAppliedBike& AppliedBike();
    static const IPlayerRig& PlayerRig();
    static const IUserIdSource& UserIdSource();

    static void SetBikeCatalog(std::shared_ptr<const IBikeCatalog> catalog);
    static void SetAppliedBike(std::shared_ptr<const IAppliedBike> appliedBike);
    static void SetPlayerRig(std::shared_ptr<const IPlayerRig> rig);
    static void SetUserIdSource(std::shared_ptr<const IUserIdSource> source);

    // Every neighbour back to its stand-in.
    static void Reset();
};

}  // namespace mx
