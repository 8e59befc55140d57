#pragma once

namespace mx {

// Where a menu panel is in its show/hide cycle.
enum class UIMotionState : int {
    Showed = 0,
    Hided = 1,
    ProcessShow = 2,
    ProcessHide = 3,
};

}  // namespace mx
