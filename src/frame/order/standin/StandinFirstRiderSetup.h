#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "src/frame/order/IFirstRiderSetup.h"

namespace mx::standin {

// The menu's first rider setup until it exists: a setup that is still needed completes at once (stores
// "IsRiderSetup" = 1 and raises OnFirstSetupFin), so the order reaches Complete. The first coins grant
// comes with the currency grants; here it is only counted.
class StandinFirstRiderSetup : public engine::MonoBehaviour, public IFirstRiderSetup {
public:
    StandinFirstRiderSetup() = default;
    StandinFirstRiderSetup(const StandinFirstRiderSetup& other);

    bool IsRiderSetupCompleted() const override;
    void CheckNeedRiderSetup() override;
    void RiderSetupNoNeeded() override;
    void ShowAddCoins() override;
    engine::Event<>& OnFirstSetupFin() override { return _onFirstSetupFin; }

    int setupRuns = 0;
    int addCoinsCalls = 0;

private:
    engine::Event<> _onFirstSetupFin;
};

}  // namespace mx::standin
