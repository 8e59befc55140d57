#pragma once
// Start-up registration of the economy, once before the first scene (after the content's tuning
// install, which registers the economy's tuning values):
//  - the refill bookkeeping on the device clock and the backend client and the low-fuel popup, in
//    place of the currency side's stand-ins;
//  - stand-ins for the popup gate and the currency shop where none is registered;
// AddRefillTimers is the menu scene's part (the start-up adds it to the menu).
namespace mx {

class EconomyInstall {
public:
    EconomyInstall() = delete;

    static void Install();
    // The menu's refill timers: a manager with an energy and a fuel timer and their views.
    static void AddRefillTimers();
};

}  // namespace mx
