#pragma once
namespace engine {

// How two colliders' friction or bounciness values combine. When the two colliders ask for different
// rules the one of higher priority wins: Average < Minimum < Multiply < Maximum.
enum class PhysicMaterialCombine { Average = 0, Minimum = 2, Multiply = 1, Maximum = 3 };

}  // namespace engine
