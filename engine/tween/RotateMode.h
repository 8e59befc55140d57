#pragma once

namespace engine {

// Fast turns each Euler angle the shortest way (never more than 180 degrees per axis);
// FastBeyond360 goes to the given angles exactly, so 720 means two full turns.
enum class RotateMode { Fast, FastBeyond360 };

}  // namespace engine
