#pragma once
// The distance step against a timer: the distance must be covered within _time seconds of game time;
// when the time runs out the screen fades, the rider is put back at the start and the attempt starts
// over with the full time. Failed over (its rider gone for good), it takes the same restart.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/levels/tutorial/events/PassDistanceEvent.h"

namespace mx {

class PassDistanceWithTimeEvent : public PassDistanceEvent {
public:
    PassDistanceWithTimeEvent() = default;
    PassDistanceWithTimeEvent(const PassDistanceWithTimeEvent&) = default;

    float _time = 0.0f;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::GameObject> _timerRoot;
    float _endTime = 0.0f;

    engine::Routine EventProgress() override;
    void FailEvent() override;
    void FailOver() override { FailEvent(); }
    void UpdateTimerText(const std::string& text);
    // Remaining seconds as the timer shows them: rounded, six digits, a colon after the second and
    // the fourth ("00:00:75" for 75.2 s).
    static std::string TimerText(float remaining);

    const char* Kind() const override { return "PassDistanceWithTimeEvent"; }

private:
    engine::Routine Restart();
    bool _restarting = false;
};

}  // namespace mx
