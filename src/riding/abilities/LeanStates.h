#pragma once

namespace mx {

// The rider's lean as the lean reports it to the rider's IK; replays store the number. Nothing in the
// riding sets Stand.
enum class LeanStates { Idle = 0, Back = 1, Forward = 2, Stand = 3 };

}  // namespace mx
