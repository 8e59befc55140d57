/*
 * Judges backflip attempts from two sources: the score controller's cancel-tricks event sets
 * isCompleted through CheckBackflip, and a complete trigger then reads it. A failed attempt, or a
 * good one short of the goal, goes through ShowAndRestart, which shows the result and runs the
 * Restart coroutine. Only the good attempt that reaches ProgressMaxCount leads to Finish.
 */
#include "src/levels/tutorial/events/CheckBackflipEvent.h"

#include "engine/core/Debug.h"
#include "src/levels/tutorial/TutorialController.h"
#include "src/levels/tutorial/TutorialFade.h"
#include "src/race/scoring/ScoreController.h"

namespace mx::TutorialEvents {

namespace {
void SetFinished(bool finished) {
    TutorialController* controller = TutorialController::Instance();
    CoreMX* core = controller != nullptr ? controller->PlayerCore() : nullptr;
    if (core != nullptr) core->set_IsFinished(finished);
}
}  // namespace

void CheckBackflipEvent::FadeCanvasGroup(engine::CanvasGroup* group, float target, float duration) {
    StartCoroutine(mx::FadeCanvasGroup(engine::Ref<engine::CanvasGroup>(group), target, duration));
}

void CheckBackflipEvent::ChangeText(const std::string& text) {
    if (engine::Text* t = _text.Get()) t->set_text(text);
}

void CheckBackflipEvent::StartEvent() {
    TriggerEnterEvent::StartEvent();
    ProgressEvent();
    isChecked = false;
    TutorialController* controller = TutorialController::Instance();
    _score = controller != nullptr ? controller->GetScoreController() : nullptr;
    if (ScoreController* score = _score.Get()) score->OnCancelTricks.Add(this, &CheckBackflipEvent::CheckBackflip);
}

void CheckBackflipEvent::CheckBackflip() {
    const ScoreController* score = _score.Get();
    if (score == nullptr) return;
    // Only the first record with the backflip's name decides. The flag is raised here but never
    // lowered, so a later event without a backflip doesn't undo a landed one.
    for (const auto& record : score->CompletedTricks()) {
        if (record.FigureName != _backflip) continue;
        if (record.JumpResults.counter > 0) isCompleted = true;
        break;
    }
}

void CheckBackflipEvent::OnCompleteTriggerEnter() {
    if (isFirstCheck) {
        isFirstCheck = false;
        return;
    }
    engine::Debug::Log("ENTER");
    // One verdict per attempt: isChecked stays set until Restart ends, so further entries while
    // the rider is being put back are ignored.
    if (isChecked) return;
    isChecked = true;
    if (!isCompleted) {
        OnFailTriggerEnter();
        return;
    }
    ++ProgressCount;
    ProgressEvent();
    // With ProgressMaxCount 3 and ProgressCount starting at 0, the first two good passes make it 1
    // and 2 and restart; the third makes it 3 and finishes. Clearing isCompleted makes the next
    // attempt need a backflip of its own.
    if (ProgressCount < ProgressMaxCount) {
        isCompleted = false;
        ShowAndRestart("SUCCESS");
        return;
    }
    Finish();
}

void CheckBackflipEvent::OnFailTriggerEnter() {
    ShowAndRestart("FAIL");
}

void CheckBackflipEvent::ShowAndRestart(const char* text) {
    ChangeText(text);
    FadeCanvasGroup(_completeText.Get(), 1.0f, 0.5f);
    StartCoroutine(Restart());
}

engine::Routine CheckBackflipEvent::Restart() {
    // A second failure during a restart would otherwise respawn the rider twice.
    if (isRestartInProcess) co_return;
    isRestartInProcess = true;
    SetFinished(true);
    co_await engine::WaitForSeconds(2.0f);
    FadeCanvasGroup(_completeText.Get(), 0.0f, 0.5f);
    // The screen gets its full 1 s fade before the respawn, which hides the jump; the rider is
    // back 3 s after the verdict.
    if (TutorialController* controller = TutorialController::Instance()) controller->Crossfade(true, 1.0f);
    co_await engine::WaitForSeconds(1.0f);
    SetFinished(false);
    if (TutorialController* controller = TutorialController::Instance()) {
        controller->RespawnPlayer(StartPosition, false);
        controller->Crossfade(false, 1.0f);
    }
    isRestartInProcess = false;
    isChecked = false;
}

void CheckBackflipEvent::Finish() {
    EnableCompleteTriggers(false);
    if (TutorialCustomTrigger* fail = FailTrigger.Get()) fail->gameObject()->SetActive(false);
    // Set directly rather than faded, so the text is gone before the step completes.
    if (engine::CanvasGroup* group = _completeText.Get()) group->set_alpha(0.0f);
    if (ScoreController* score = _score.Get()) score->OnCancelTricks.Remove(this, &CheckBackflipEvent::CheckBackflip);
    CompleteEvent();
}

}  // namespace mx::TutorialEvents
