#include "src/replays/ReplayNeighbours.h"

#include "src/frame/AllServices.h"
#include "src/replays/standin/StandinUserId.h"

namespace mx {

namespace {

// Until the customization code sets its own: no bikes, no applied bike, no rig.
class NoBikes final : public IBikeCatalog {
public:
    std::vector<std::string> bikesId() const override { return {}; }
};
class NoAppliedBike final : public IAppliedBike {
public:
    std::string GetAppliedPref(bool) const override { return {}; }
};
class NoRig final : public IPlayerRig {
public:
    const ICustomizePrefsSource* RiderCustomizeController() const override { return nullptr; }
    const ICustomizePrefsSource* BikeCustomizeController() const override { return nullptr; }
};

template <class I, class Standin>
struct Slot {
    std::shared_ptr<const I> installed;
    const I& Get() const {
        static const Standin standin;
        return installed ? *installed : standin;
    }
};

Slot<IBikeCatalog, NoBikes> g_bikes;
Slot<IAppliedBike, NoAppliedBike> g_appliedBike;
Slot<IPlayerRig, NoRig> g_rig;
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
    if (g_userId.installed) return *g_userId.installed;
    // The account's registered user id, as the currency queues read it.
    if (const IUserIdSource* registered = AllServices::Container().Single<IUserIdSource>()) return *registered;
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
