/*
 * Bends Fast-mode end angles before playing: from 350 to 10 becomes 350 to 370.
 */
#include "engine/tween/RotationTweener.h"

#include "engine/core/Mathf.h"

namespace engine {

void RotationTweener::AdjustEndpoints() {
    if (mode_ != RotateMode::Fast) return;
    for (int i = 0; i < 3; ++i) end_[i] = start_[i] + Mathf::DeltaAngle(start_[i], end_[i]);
}

}  // namespace engine
