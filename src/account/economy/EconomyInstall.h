#pragma once
// Start-up registration of the economy, once before the first scene (it also installs the tuning
// holder and the start-up checks):
//  - the refill bookkeeping on the device clock and the backend client and the low-fuel popup, in
//    place of the currency side's stand-ins;
//  - stand-ins for the popup gate and the currency shop where none is registered;
//  - the refill timers with their views in the menu scene.
namespace mx {

class EconomyInstall {
public:
    EconomyInstall() = delete;

    static void Install();
    // The menu's refill timers: a manager with an energy and a fuel timer and their views.
    static void AddRefillTimers();
};

}  // namespace mx
