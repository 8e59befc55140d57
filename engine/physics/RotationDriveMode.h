#pragma once
namespace engine {

// XYAndZ: twist (x) and swing (y, z) drives apart; Slerp: one drive for the whole rotation.
enum class RotationDriveMode { XYAndZ = 0, Slerp = 1 };

}  // namespace engine
