#pragma once
// The backflip step: the rider must land ProgressMaxCount jumps holding a backflip, passing a complete
// trigger after each. The first trigger entry of the step is ignored; each later one checks the attempt
// once ("SUCCESS" or "FAIL" shown) and puts the rider back at StartPosition, until the last good attempt
// completes the step. The fail trigger, or a failed over attempt, is a bad attempt with its restart.
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/levels/tutorial/TriggerEnterEvent.h"

namespace mx {

class ScoreController;

namespace TutorialEvents {

class CheckBackflipEvent : public TriggerEnterEvent {
public:
    CheckBackflipEvent() = default;
    CheckBackflipEvent(const CheckBackflipEvent&) = default;

    engine::Vector3 StartPosition{0.0f};
    engine::Ref<engine::CanvasGroup> _completeText;
    engine::Ref<engine::Text> _text;
    bool isChecked = false;
    bool isCompleted = false;
    bool isFirstCheck = true;
    bool isRestartInProcess = false;
    const std::string _backflip = "Backflip";

    void StartEvent() override;
    void OnCompleteTriggerEnter() override;
    void OnFailTriggerEnter() override;
    void FailOver() override { OnFailTriggerEnter(); }
    void CheckBackflip();
    void ChangeText(const std::string& text);
    void FadeCanvasGroup(engine::CanvasGroup* group, float target, float duration);

    TutorialInput ExpectedInput() const override { return {TutorialInput::Kind::Backflip}; }
    bool CanStillComplete() const override { return isRestartInProcess || HasLiveRider(); }
    const char* Kind() const override { return "CheckBackflipEvent"; }

private:
    void ShowAndRestart(const char* text);
    void Finish();
    engine::Routine Restart();
    engine::Ref<ScoreController> _score;
};

}  // namespace TutorialEvents
}  // namespace mx
