#pragma once

namespace mx {

// How a trick tip in the shop shows the previewed trick's progress.
enum class VisualTrickTipType { Slider = 0, Button = 1 };

}  // namespace mx
