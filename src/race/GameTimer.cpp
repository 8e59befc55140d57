/*
 * Advances one time value per frame, up or down depending on the sign of the countdown, and splits
 * it into parts for display.
 */
#include "src/race/GameTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace mx {

void GameTimer::SetCountdown(float countdown) {
    _countdown = countdown;
    engine::Debug::Log("SetCountdown");
}

// The argument is ignored and the time stays as it is, so a running clock counts up from there.
void GameTimer::CancelCountdown(float) {
    _countdown = -1.0f;
}

void GameTimer::ReStartTimer() {
    _isActive = true;
    _currentTime = StartValue();
}

void GameTimer::ResetTimer() {
    _isActive = false;
    _currentTime = StartValue();
}

void GameTimer::Tick() {
    if (!_isActive) return;
    const float delta = engine::Time::deltaTime();
    if (_countdown < 0) {
        _currentTime += delta;
        return;
    }
    _currentTime = std::max(0.0f, _currentTime - delta);
    if (engine::Mathf::Approximately(_currentTime, 0.0f)) {
        _currentTime = 0.0f;
        // Stopped before the event, so a listener that restarts the clock leaves it running.
        _isActive = false;
        OnTimeUp.Invoke();
    }
}

bool GameTimer::IsTimeUp() const {
    return engine::Mathf::Approximately(_currentTime, 0.0f);
}

float GameTimer::Minutes() const {
    return std::floor(_currentTime / 60.0f);
}

float GameTimer::Seconds() const {
    return std::fmod(std::floor(_currentTime), 60.0f);
}

// At 90.25 s Minutes gives 1, Seconds 30 and this 25.
float GameTimer::Fraction() const {
    return std::fmod(std::floor(_currentTime * 100.0f), 100.0f);
}

}  // namespace mx
