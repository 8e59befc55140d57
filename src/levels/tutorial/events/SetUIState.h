#pragma once
// The step that shows a menu view, then completes at the end of the frame.
#include "src/frame/ui/ViewState.h"
#include "engine/core/Routine.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class SetUIState : public TutorialEvent {
public:
    SetUIState() = default;
    SetUIState(const SetUIState&) = default;

    ViewState _state = ViewState::PlayPanel_Game;

    void StartEvent() override;
    const char* Kind() const override { return "SetUIState"; }

private:
    engine::Routine EndEvent();
};

}  // namespace mx
