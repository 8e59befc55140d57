#pragma once

namespace mx {

// Where the rider's head looks; replays store the integer. Kept here until the riding code owns it.
enum class HeadLookState { LookForwardIdle = 0, LeanBack = 1, LeanForward = 2 };

}  // namespace mx
