/*
 * Runs the distance measurement against a deadline fixed when EventProgress begins. Reaching the
 * distance completes the step; running out of time goes to FailEvent, which stops the coroutines
 * and launches Restart. Restart ends by calling StartEvent, which launches a new EventProgress and
 * so a new deadline.
 */
#include "src/levels/tutorial/events/PassDistanceWithTimeEvent.h"

#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "src/levels/tutorial/TutorialController.h"

namespace mx {

std::string PassDistanceWithTimeEvent::TimerText(float remaining) {
    // The negated test also catches NaN, which has no rounded value to print.
    if (!(remaining > 0.0f)) return "00:00:00";
    const long whole = std::lround(remaining);
    char digits[16];
    // The remainder keeps the number to six digits, which the split below relies on. Seconds are
    // not turned into minutes: 125.6 rounds to 126, becomes "000126" and shows as "00:01:26".
    std::snprintf(digits, sizeof digits, "%06ld", whole % 1000000);
    return std::string(digits, 2) + ":" + std::string(digits + 2, 2) + ":" + std::string(digits + 4, 2);
}

void PassDistanceWithTimeEvent::UpdateTimerText(const std::string& text) {
    if (engine::Text* t = _timerText.Get()) t->set_text(text);
}

engine::Routine PassDistanceWithTimeEvent::EventProgress() {
    _covered = 0.0f;
    if (!_isOnceCachedStartPosition) RiderPosition(_startPosition);
    _endTime = engine::Time::time() + _time;
    if (engine::GameObject* root = _timerRoot.Get()) root->SetActive(true);
    bool timedOut = false;
    while (_covered < _distance && !timedOut) {
        engine::Vector3 at;
        if (RiderPosition(at)) _covered = glm::distance(_startPosition, at);
        ProgressCount = static_cast<int>(_covered);
        ProgressEvent();
        const float remaining = _endTime - engine::Time::time();
        // The deadline wins a tie: a frame that reaches both the distance and the end of the time
        // fails.
        timedOut = remaining <= 0.0f;
        UpdateTimerText(TimerText(remaining));
        if (_covered >= _distance || timedOut) break;
        co_await engine::NextFrame{};
    }
    if (engine::GameObject* root = _timerRoot.Get()) root->SetActive(false);
    if (timedOut) {
        FailEvent();
    } else {
        CompleteEvent();
    }
}

void PassDistanceWithTimeEvent::FailEvent() {
    TutorialEvent::FailEvent();
    // Must come before Restart is launched, or it would stop that coroutine as well.
    StopAllCoroutines();
    if (engine::GameObject* root = _timerRoot.Get()) root->SetActive(false);
    StartCoroutine(Restart());
}

engine::Routine PassDistanceWithTimeEvent::Restart() {
    if (_restarting) co_return;
    _restarting = true;
    TutorialController* controller = TutorialController::Instance();
    if (controller != nullptr) {
        controller->Crossfade(true, 1.0f);
        controller->DisableEnableInput(false);
        if (CoreMX* core = controller->PlayerCore()) core->isStopButtonPressed = true;
    }
    co_await engine::WaitForSeconds(1.0f);
    // Looked up again because the controller may have gone or changed during the wait.
    controller = TutorialController::Instance();
    if (controller != nullptr) {
        controller->RespawnPlayer(_startPosition, false);
        controller->Crossfade(false, 1.0f);
        // The rider is asked for after the respawn, so the flag is cleared on the one that is
        // current now.
        if (CoreMX* core = controller->PlayerCore()) core->isStopButtonPressed = false;
        controller->DisableEnableInput(true);
    }
    _restarting = false;
    StartEvent();
}

}  // namespace mx
