#pragma once

namespace mx {

class ITopBarSliders;
class IUtcClock;

// The economy's view builders, for the composition root.
class EconomyInstall {
public:
    EconomyInstall() = delete;

    // The menu's refill timers in the scene being built: a manager with an energy and a fuel timer and
    // their views. The sliders and the clock must outlive the scene.
    static void AddRefillTimers(ITopBarSliders& sliders, const IUtcClock& clock);

    // The race scene's energy controller: its 360 panel with the lock shown while energy is short, and
    // the view of the energy value.
    static void AddEnergyController();
};

}  // namespace mx
