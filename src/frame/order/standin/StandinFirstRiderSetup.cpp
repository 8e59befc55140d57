/*
 * Decides from one stored integer whether the rider setup is still needed and, if it is, finishes
 * it on the spot.
 */
#include "src/frame/order/standin/StandinFirstRiderSetup.h"

#include "engine/core/Debug.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx::standin {

// The finish event's listeners belong to the original.
StandinFirstRiderSetup::StandinFirstRiderSetup(const StandinFirstRiderSetup& other)
    : engine::MonoBehaviour(other), IFirstRiderSetup() {}

bool StandinFirstRiderSetup::IsRiderSetupCompleted() const {
    return PrefsHelper::GetInt(PrefsKeys::IsRiderSetup, 0) > 0;
}

void StandinFirstRiderSetup::CheckNeedRiderSetup() {
    // Once the stored value is above 0, later calls end here, so the event is not raised again.
    if (IsRiderSetupCompleted()) return;
    ++setupRuns;
    engine::Debug::Log("First rider setup stand-in: setup completed");
    // Stored before the event is raised, so a listener that asks IsRiderSetupCompleted already
    // gets true.
    PrefsHelper::SetInt(PrefsKeys::IsRiderSetup, 1);
    _onFirstSetupFin.Invoke();
}

// Marks the setup done without raising the finish event or counting a run.
void StandinFirstRiderSetup::RiderSetupNoNeeded() {
    PrefsHelper::SetInt(PrefsKeys::IsRiderSetup, 1);
}

void StandinFirstRiderSetup::ShowAddCoins() {
    ++addCoinsCalls;
    engine::Debug::Log("First rider setup stand-in: first coins grant asked for");
}

}  // namespace mx::standin
