#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/frame/popups/InappTypeEnum.h"

namespace mx {

// The scene's one place for the low-fuel and low-energy messages and the currency shop. The low-refill
// messages may be raised automatically (the refill timers after login); while the start-game order has
// not completed they are dropped, so nothing interrupts the tutorial offer, the login and the first
// rider setup. The shop forms are never held back. Expected in the menu and track scenes.
class PopupsTests : public engine::MonoBehaviour {
public:
    PopupsTests() = default;
    PopupsTests(const PopupsTests&) = default;

    // The first active gate in the loaded scenes, searched on every call; null when there is none.
    static PopupsTests* Instance();
    // True until the start-game order has reached Complete once in this run. Reads the order's run
    // flag only: asking never creates an order.
    static bool BlockShowPopups();

    // Gated: dropped while BlockShowPopups.
    void ShowFuel();
    void ShowEnergy();
    // Not gated.
    void ShowCoins();
    void ShowGems();
    void ShowLoginPopup(bool callPlayPanelAfterReload);
    void ShowLoader();
    void ShowLeaderboard() {}

    engine::Ref<engine::MonoBehaviour> _inappShop;  // set in the scene; not used by the operations

private:
    static void ShowLowOnRefill(bool energy);
    static void ShowShop(InappTypeEnum tab);
};

}  // namespace mx
