#pragma once
// The step that asks for the menu scene and completes inside its start: the scene change ends the tutorial.

#include "engine/core/Routine.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class LoadMainMenuEvent : public TutorialEvent {
public:
    LoadMainMenuEvent() = default;
    LoadMainMenuEvent(const LoadMainMenuEvent&) = default;

    void StartEvent() override;
    const char* Kind() const override { return "LoadMainMenuEvent"; }
};

}  // namespace mx
