#pragma once
// What a bike's engine sound reads at each use: the player's from its riding core, a ghost's from its
// replay (set by whoever makes the ghost). A missing reading counts as off / zero.
#include <functional>

namespace mx {

class CoreMX;
class ReplayPlayer;
class VehicleSoundsManager;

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
    // A ghost: the throttle while its replay plays (the recorded accelerator, or its mean speed rising
    // while the sound rolls on the ground), its replay's mean speed against 65, its current vertical
    // velocity. A ghost has no wheels of its own: its rear wheel counts as on the ground.
    static VehicleSoundInputs OfGhost(ReplayPlayer& ghost, VehicleSoundsManager& sounds);
    bool valid() const { return static_cast<bool>(speed); }
};

}  // namespace mx
