#pragma once

namespace mx {

// The press effect of a row of the effect table.
enum class TransitionEffects { None = 0, FillOnClick = 1, ScaleOnClick = 2 };

}  // namespace mx
