#pragma once
// A canvas group's alpha eased to a target over a duration (quintic ease-out), on the game clock.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace mx {

engine::Routine FadeCanvasGroup(engine::Ref<engine::CanvasGroup> group, float target, float duration);

}  // namespace mx
