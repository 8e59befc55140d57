#pragma once
// The step that hides its objects and shows them again at the end of the frame, so their enable-time behaviour runs
// anew.
#include "src/levels/tutorial/TutorialObjects.h"
#include "engine/core/Routine.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class ActiveObjectEvent : public TutorialEvent {
public:
    ActiveObjectEvent() = default;
    ActiveObjectEvent(const ActiveObjectEvent&) = default;

    TutorialObjectList Object;

    void StartEvent() override;
    const char* Kind() const override { return "ActiveObjectEvent"; }

private:
    engine::Routine Activate();
};

}  // namespace mx
