#pragma once

namespace mx {

// Order in which a group's items move; every group moves its items together.
enum class AnimationOrderType : int {
    Sync = 0,
};

}  // namespace mx
