#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace mx {

// The race clock: counts up in the timed disciplines, down from a set length in FMX, where reaching 0
// raises OnTimeUp once and stops the clock.
class GameTimer : public engine::MonoBehaviour {
public:
    GameTimer() = default;
    GameTimer(const GameTimer&) = default;

    // A positive countdown makes the clock count down from it; a negative one (the start) counts up.
    void SetCountdown(float countdown);
    void CancelCountdown(float countdown);
    void StartTimer() { _isActive = true; }
    void PauseTimer() { _isActive = false; }
    // Running again from the countdown length (or 0 when counting up).
    void ReStartTimer();
    // Stopped at the countdown length (or 0).
    void ResetTimer();
    // One frame of the clock; called from Update.
    void Tick();

    bool IsActive() const { return _isActive; }
    float CurrentTime() const { return _currentTime; }
    bool IsCountdown() const { return _countdown > 0; }
    bool IsTimeUp() const;
    float Minutes() const;
    float Seconds() const;
    // Hundredths of a second.
    float Fraction() const;

    engine::Event<> OnTimeUp;

    void Update() override { Tick(); }

private:
    float StartValue() const { return _countdown > 0 ? _countdown : 0.0f; }

    float _countdown = -1.0f;
    bool _isActive = false;
    float _currentTime = 0.0f;
};

}  // namespace mx
