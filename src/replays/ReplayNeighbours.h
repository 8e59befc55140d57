#pragma once

#include <memory>

#include "src/replays/IAppliedBike.h"
#include "src/replays/IBikeCatalog.h"
#include "src/replays/IPlayerRig.h"
#include "src/replays/IUserIdSource.h"

namespace mx {

// What the replays read of the garage, the rig and the profile, each behind a small interface. Until
// the owning code installs its own, stand-ins answer (standin/): the nine garage bikes, the applied
// bike from the preference "AppliedBike" ("1975" when absent), no rig controllers and no user id.
// Setting null puts the stand-in back. Main thread only.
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
