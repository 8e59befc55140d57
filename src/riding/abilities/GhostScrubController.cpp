/*
 * Runs a scrub as a four-state cycle around one slider value. Each Update first moves the value
 * towards GhostScrubTarget and takes its change since the last frame, then lets the current state
 * act on both. A rise starts the scrub, a frame without change starts the crossfade, and the
 * value's return to zero ends it. The start and end broadcasts are sent once per cycle, on leaving
 * and on re-entering AwaitScrub.
 */
#include "src/riding/abilities/GhostScrubController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "src/riding/SharedEventsHandler.h"

namespace mx {

void GhostScrubController::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Animator* animator = Animator.Get();
    const float value = engine::Mathf::MoveTowards(current_slider_target, GhostScrubTarget, InSpeed * dt);
    current_slider_target = value;
    delta = value - prev_value;
    prev_value = value;

    switch (currentScrubState) {
        case ScrubState::AwaitScrub:
            if (animator != nullptr) animator->SetLayerWeight(ScrubLayer, 0.0f);
            if (delta > 0.0f) {
                currentInValue = currentOutValue = 0.0f;
                SharedEventsHandler::Broadcast(gameObject(), SharedEventsHandler::Notification::StartTrick);
                currentScrubState = ScrubState::MoveToTargetValue;
            }
            break;
        case ScrubState::MoveToTargetValue:
            currentInValue = RangeIn.x + (RangeIn.y - RangeIn.x) * value;
            if (animator != nullptr) {
                animator->SetLayerWeight(ScrubLayer, 1.0f);
                animator->Play("ScrubIn", ScrubLayer, currentInValue);
            }
            // The exact comparison works because MoveTowards lands on the target itself. With a
            // target of 0.6, speed 2 and 0.02 a frame, the value arrives in about 15 frames and
            // the next one has a delta of 0.
            if (delta == 0.0f) {
                currentScrubState = ScrubState::Crossfade;
                crossfadeTime = 0.0f;
                currentOutValue = OutValue(value);
            }
            break;
        case ScrubState::Crossfade:
            // The scrub-out runs mirrored: with the default range a value of 0.6 enters it at 0.4,
            // and a value of 0 is its end.
            currentOutValue = OutValue(value);
            crossfadeTime += dt;
            if (animator != nullptr) {
                animator->CrossFade("ScrubOut", CrossfadeDuration, ScrubLayer, currentOutValue, crossfadeTime);
            }
            if (crossfadeTime >= CrossfadeDuration) {
                currentScrubState = ScrubState::MoveToStartValue;
                crossfadeTime = 0.0f;
            }
            break;
        case ScrubState::MoveToStartValue:
            // Held at zero: a target below it would pull the next scrub's start below the rest pose.
            GhostScrubTarget = std::max(0.0f, GhostScrubTarget - OutSpeed * dt);
            // The value was taken before the target was lowered, so it follows one frame behind;
            // at the default speeds it keeps up, as it may move 2 a second while the target falls
            // by 1.
            currentOutValue = OutValue(value);
            if (animator != nullptr) animator->Play("ScrubOut", ScrubLayer, currentOutValue);
            if (value <= 0.0f) {
                currentInValue = currentOutValue = 0.0f;
                currentScrubState = ScrubState::AwaitScrub;
                SharedEventsHandler::Broadcast(gameObject(), SharedEventsHandler::Notification::EndTrick);
            }
            break;
    }
    if (animator != nullptr) animator->SetFloat("ScrubSlider", GhostScrubTarget);
}

}  // namespace mx
