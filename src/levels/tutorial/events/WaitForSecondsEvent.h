#pragma once
// The step that waits Seconds of game time.

#include "engine/core/Routine.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class WaitForSecondsEvent : public TutorialEvent {
public:
    WaitForSecondsEvent() = default;
    WaitForSecondsEvent(const WaitForSecondsEvent&) = default;

    float Seconds = 0.0f;

    void StartEvent() override;
    const char* Kind() const override { return "WaitForSecondsEvent"; }

private:
    engine::Routine Wait();
};

}  // namespace mx
