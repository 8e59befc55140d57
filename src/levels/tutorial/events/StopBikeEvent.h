#pragma once
// The step that stops the bike: input closed and the vehicle marked finished (the brakes bring it to a stop) for
// _delayTime seconds of game time, then both undone.

#include "engine/core/Routine.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class StopBikeEvent : public TutorialEvent {
public:
    StopBikeEvent() = default;
    StopBikeEvent(const StopBikeEvent&) = default;

    float _delayTime = 0.0f;

    void StartEvent() override;
    const char* Kind() const override { return "StopBikeEvent"; }

private:
    engine::Routine Wait();
};

}  // namespace mx
