#pragma once
// Plays a ghost's scrub from its replayed slider target: the slider value rises toward the target, the
// scrub-in animation follows it; once it holds still the scrub cross-fades out, the target falls back
// and the scrub ends. The scrub's start and end are announced under the ghost's root like a trick's.
#include "engine/animation/Animator.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class GhostScrubController : public engine::MonoBehaviour {
public:
    enum class ScrubState { AwaitScrub = 0, MoveToTargetValue = 1, Crossfade = 2, MoveToStartValue = 3 };

    GhostScrubController() = default;
    GhostScrubController(const GhostScrubController&) = default;

    void Update() override;

    float InSpeed = 2.0f;   // slider value per second
    float OutSpeed = 1.0f;  // target fall per second once the scrub fades out
    float current_slider_target = 0.0f;
    float delta = 0.0f;
    float prev_value = 0.0f;
    engine::Ref<engine::Animator> Animator;
    int ScrubLayer = 1;
    float CrossfadeDuration = 0.2f;
    engine::Vector2 RangeIn{0.0f, 1.0f};
    engine::Vector2 RangeOut{0.0f, 1.0f};
    float currentInValue = 0.0f;
    float currentOutValue = 0.0f;
    float crossfadeTime = 0.0f;
    ScrubState currentScrubState = ScrubState::AwaitScrub;
    float GhostScrubTarget = 0.0f;  // the replayed slider value

private:
    float OutValue(float value) const { return RangeOut.x + (RangeOut.y - RangeOut.x) * (1.0f - value); }
};

}  // namespace mx
