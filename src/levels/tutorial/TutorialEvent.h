#pragma once
// The base of every tutorial step: its task texts and progress counters and its three callback lists.
// The state machine calls PreStartCacheEvent and StartEvent once per play and waits for completion.
// A step that can no longer complete (its rider gone or crashed for good, its controls gone) is failed
// over by the controller after a bound: to its retry where it has one, else it is skipped.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "src/levels/tutorial/TutorialInput.h"

namespace mx {

class TutorialEvent : public engine::MonoBehaviour {
public:
    TutorialEvent() = default;
    TutorialEvent(const TutorialEvent&) = default;

    std::string EventDescription;
    std::string EventDescriptionEnd;
    int ProgressCount = 0;
    int ProgressMaxCount = 0;
    bool isPreStartCached = false;
    engine::Event<> EventCompleteAction;
    engine::Event<> EventProgressAction;
    engine::Event<> EventFailAction;

    virtual void PreStartCacheEvent() {}
    virtual void StartEvent() {}
    virtual void ProgressEvent() { EventProgressAction.Invoke(); }
    virtual void CompleteEvent() { EventCompleteAction.Invoke(); }
    virtual void FailEvent() { EventFailAction.Invoke(); }

    // What the step waits for (none: it completes by itself).
    virtual TutorialInput ExpectedInput() const { return {}; }
    // False while what the step waits for cannot come.
    virtual bool CanStillComplete() const;
    // The controller's call once the step has been unable to complete for the bound: the base skips it
    // with a warning; steps with a retry start it again.
    virtual void FailOver();
    // The step's line of the task list: "{description} {progress}/{max} {end} \n".
    std::string TaskLine() const;
    // The step's kind, for the log.
    virtual const char* Kind() const { return "TutorialEvent"; }

protected:
    // The live rider of the tutorial (not crashed), for steps that need one.
    static bool HasLiveRider();
};

}  // namespace mx
