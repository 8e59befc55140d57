#pragma once
// The step that waits for the rider to reach a trigger: entering any complete trigger completes it;
// the fail trigger's entry goes to OnFailTriggerEnter (nothing here; the backflip check uses it).
#include <vector>

#include "engine/core/Ref.h"
#include "src/levels/tutorial/TutorialCustomTrigger.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class TriggerEnterEvent : public TutorialEvent {
public:
    TriggerEnterEvent() = default;
    TriggerEnterEvent(const TriggerEnterEvent&) = default;

    std::vector<engine::Ref<TutorialCustomTrigger>> CompleteTrigger;
    engine::Ref<TutorialCustomTrigger> FailTrigger;

    void StartEvent() override;
    void EnableCompleteTriggers(bool enable);
    virtual void OnCompleteTriggerEnter();
    virtual void OnFailTriggerEnter() {}

    TutorialInput ExpectedInput() const override { return {TutorialInput::Kind::Ride}; }
    bool CanStillComplete() const override { return HasLiveRider(); }
    const char* Kind() const override { return "TriggerEnterEvent"; }

private:
    void CompleteEntered() { OnCompleteTriggerEnter(); }
    void FailEntered() { OnFailTriggerEnter(); }
};

}  // namespace mx
