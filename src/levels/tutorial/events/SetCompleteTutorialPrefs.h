#pragma once
// The step that marks the first tutorial done ("LastTutorial" = 1), then completes at the end of the frame.

#include "engine/core/Routine.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class SetCompleteTutorialPrefs : public TutorialEvent {
public:
    SetCompleteTutorialPrefs() = default;
    SetCompleteTutorialPrefs(const SetCompleteTutorialPrefs&) = default;

    void StartEvent() override;
    const char* Kind() const override { return "SetCompleteTutorialPrefs"; }

private:
    engine::Routine EndEvent();
};

}  // namespace mx
