#pragma once

namespace mx {

// What kind of scene popup an entry is; informative for whoever lays out the scene.
enum class TwinablePopupType : int {
    None = 0,
    YesNoCallback = 1,
    Other = 2,
};

}  // namespace mx
