#pragma once

namespace mx {

// Where the rider's head looks; replays store the number.
enum class HeadLookState { LookForwardIdle = 0, LeanBack = 1, LeanForward = 2 };

}  // namespace mx
