#pragma once
// The step that hides its objects to hide, then shows its objects to show (an object in both stays shown), and
// completes at the end of the frame.
#include "src/levels/tutorial/TutorialObjects.h"
#include "engine/core/Routine.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class HideUIElements : public TutorialEvent {
public:
    HideUIElements() = default;
    HideUIElements(const HideUIElements&) = default;

    TutorialObjectList _elementsToHide;
    TutorialObjectList _elementsToShow;

    void StartEvent() override;
    const char* Kind() const override { return "HideUIElements"; }

private:
    engine::Routine EndEvent();
};

}  // namespace mx
