/*
 * Holds the shared behaviour of tutorial steps: the skip, the task text and the check for a live
 * rider.
 */
#include "src/levels/tutorial/TutorialEvent.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "src/levels/tutorial/TutorialController.h"
#include "src/levels/tutorial/TutorialTimeFreeze.h"
#include "src/riding/IInstanceCore.h"

namespace mx {

// Steps that depend on a rider or on controls override this; otherwise the controller does not
// fail them over.
bool TutorialEvent::CanStillComplete() const {
    return true;
}

void TutorialEvent::FailOver() {
    engine::Debug::LogWarning(std::string("Tutorial: the step ") + Kind() + " \"" + gameObject()->name() +
                              "\" can no longer complete; it is skipped");
    TutorialTimeFreeze::Lift("a step skipped");
    // Filled before completion, so a skipped step reaches the listeners looking like a finished
    // one.
    ProgressCount = ProgressMaxCount;
    CompleteEvent();
}

// "Jump", 1 of 3 and "times" give "Jump 1/3 times" with a trailing space and line break.
std::string TutorialEvent::TaskLine() const {
    return EventDescription + " " + std::to_string(ProgressCount) + "/" + std::to_string(ProgressMaxCount) + " " +
           EventDescriptionEnd + " \n";
}

// False also when there is no controller or no rider.
bool TutorialEvent::HasLiveRider() {
    const TutorialController* controller = TutorialController::Instance();
    const IInstanceCore* core = controller != nullptr ? controller->PlayerCore() : nullptr;
    return core != nullptr && !core->IsCrashed();
}

}  // namespace mx
