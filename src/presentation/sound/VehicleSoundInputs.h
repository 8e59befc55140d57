#pragma once
// What a bike's engine sound reads at each use: the player's from its riding core, a ghost's from its
// replay (set by whoever makes the ghost). A missing reading counts as off / zero.
#include <functional>

namespace mx {

class CoreMX;

struct VehicleSoundInputs {
    std::function<bool()> accelHeld;
    std::function<bool()> rearInAir;
    std::function<float()> speed;
    std::function<float()> topSpeed;
    std::function<float()> verticalSpeed;
    // A ghost whose replay has a respawn starts its sounds at once, like the player's bike.
    bool hasRespawn = false;

    // The player's bike: the accelerator button, no rear contact, km/h x 0.8 against the move
    // ability's top speed, the body's vertical velocity.
    static VehicleSoundInputs OfCore(CoreMX& core);
    bool valid() const { return static_cast<bool>(speed); }
};

}  // namespace mx
