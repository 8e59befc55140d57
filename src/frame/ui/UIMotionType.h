#pragma once

namespace mx {

// How the items of an animated group enter or leave.
enum class UIMotionType : int {
    Static = 0,
    Right = 1,
    Left = 2,
    Up = 3,
    Down = 4,
    MoveFromMixed = 5,
    Scale = 6,
    ScaleUp = 7,
    Transparency = 8,
};

}  // namespace mx
