#pragma once

#include <optional>

namespace mx {

// The ground of a built track as a rider meets it, measured on the colliders of the ground layer in
// the running scene (the plane z = 0): the height and the slope under x.
class TrackGround {
public:
    TrackGround() = delete;
    // None where no ground is under x.
    static std::optional<float> HeightAt(float x);
    // Degrees, positive uphill; flat where no ground is found.
    static float SlopeAt(float x);
};

}  // namespace mx
