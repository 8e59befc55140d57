#pragma once
// The timing of one scrub or whip variant on the slider.
#include "engine/core/MathTypes.h"

namespace mx {

struct ElementParameters {
    engine::Vector2 RangeIn{0.0f, 0.5f};   // normalized time of "ScrubIn" covered by the slider's travel
    engine::Vector2 RangeOut{0.5f, 1.0f};  // normalized time of "ScrubOut" covered while it returns
    float InSpeed = 1.5f;                  // slider travel per second the followed value may move
    float OutSpeed = 1.4f;                 // slider travel per second of the automatic return
    float CrossfadeDuration = 0.15f;       // seconds from "ScrubIn" into "ScrubOut"
};

enum class ScrubState { AwaitScrub = 0, MoveToTargetValue = 1, Crossfade = 2, MoveToStartValue = 3 };

}  // namespace mx
