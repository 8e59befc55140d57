#pragma once

namespace engine {

// When a tween is advanced: after the frame's Update (Normal), after LateUpdate (Late),
// inside each fixed step (Fixed), or only by DOTween::ManualUpdate (Manual).
enum class UpdateType { Normal, Late, Fixed, Manual };

}  // namespace engine
