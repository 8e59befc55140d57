#pragma once
// The step that respawns the rider at the queue's start at the end of the frame.

#include "engine/core/Routine.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class RespawnPlayerEvent : public TutorialEvent {
public:
    RespawnPlayerEvent() = default;
    RespawnPlayerEvent(const RespawnPlayerEvent&) = default;

    void StartEvent() override;
    const char* Kind() const override { return "RespawnPlayerEvent"; }

private:
    engine::Routine Respawn();
};

}  // namespace mx
