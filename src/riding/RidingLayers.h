#pragma once
// The object layers of riding: the ground, the bike's parts and the rider's ragdoll, with the pairs
// that never touch (a bike's parts among themselves and with its rider, the ragdoll's limbs among
// themselves: joints and shapes overlap by design).
namespace mx {

class RidingLayers {
public:
    RidingLayers() = delete;
    static constexpr int Ground = 8;
    static constexpr int Bike = 9;
    static constexpr int Rider = 10;
    // A ghost's visual model: shown, touching nothing.
    static constexpr int GhostVisual = 12;
    static constexpr const char* GroundName = "Ground";
    static constexpr const char* BikeName = "Bike";
    static constexpr const char* RiderName = "Rider";

    // Names the layers and sets the collision pairs of the running engine (call once per Runtime).
    static void Install();
};

}  // namespace mx
