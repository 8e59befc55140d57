#pragma once

namespace mx {

// The rider's lean state as the lean controller reports it; replays store the integer.
// Kept here until the riding code owns it.
enum class LeanStates { Idle = 0, Back = 1, Forward = 2, Stand = 3 };

}  // namespace mx
