#include "src/replays/ReplayNeighbours.h"

#include "src/replays/standin/StandinAppliedBike.h"
#include "src/replays/standin/StandinBikeCatalog.h"
#include "src/replays/standin/StandinPlayerRig.h"
#include "src/replays/standin/StandinUserId.h"

namespace mx {

namespace {

template <class I, class Standin>
struct Slot {
    std::shared_ptr<const I> installed;
    const I& Get() const {
        static const Standin standin;
        return installed ? *installed : standin;
    }
};

Slot<IBikeCatalog, standin::StandinBikeCatalog> g_bikes;
Slot<IAppliedBike, standin::StandinAppliedBike> g_appliedBike;
Slot<IPlayerRig, standin::StandinPlayerRig> g_rig;
Slot<IUserIdSource, standin::StandinUserId> g_userId;

}  // namespace

const IBikeCatalog& ReplayNeighbours::BikeCatalog() {
    return g_bikes.Get();
}
const IAppliedBike& ReplayNeighbours::AppliedBike() {
    return g_appliedBike.Get();
}
const IPlayerRig& ReplayNeighbours::PlayerRig() {
    return g_rig.Get();
}
const IUserIdSource& ReplayNeighbours::UserIdSource() {
    return g_userId.Get();
}

void ReplayNeighbours::SetBikeCatalog(std::shared_ptr<const IBikeCatalog> catalog) {
    g_bikes.installed = std::move(catalog);
}
void ReplayNeighbours::SetAppliedBike(std::shared_ptr<const IAppliedBike> appliedBike) {
    g_appliedBike.installed = std::move(appliedBike);
}
void ReplayNeighbours::SetPlayerRig(std::shared_ptr<const IPlayerRig> rig) {
    g_rig.installed = std::move(rig);
}
void ReplayNeighbours::SetUserIdSource(std::shared_ptr<const IUserIdSource> source) {
    g_userId.installed = std::move(source);
}

void ReplayNeighbours::Reset() {
    g_bikes.installed.reset();
    g_appliedBike.installed.reset();
    g_rig.installed.reset();
    g_userId.installed.reset();
}

}  // namespace mx
