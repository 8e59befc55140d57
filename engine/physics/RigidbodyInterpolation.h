#pragma once
namespace engine {

// Rendering-side smoothing of a body's transform between fixed steps.
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

}  // namespace engine
