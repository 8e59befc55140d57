#pragma once
// The step that starts the tutorial's race at the end of the frame: the drive gate set, input open.

#include "engine/core/Routine.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class StartRaceAction : public TutorialEvent {
public:
    StartRaceAction() = default;
    StartRaceAction(const StartRaceAction&) = default;

    void StartEvent() override;
    const char* Kind() const override { return "StartRaceAction"; }

private:
    engine::Routine StartRace();
};

}  // namespace mx
