#pragma once
namespace engine {

// Continuous modes turn on swept tests for fast, small bodies.
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

}  // namespace engine
