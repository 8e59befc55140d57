/*
 * Runs one lesson: a trigger or the manager shows it, the awaited input completes it, and
 * completing it may show the next part. IsRun marks a lesson on screen and ties it to the time
 * freeze, so each way off the screen goes through Hide. IsTriggered and IsComplete keep a passed
 * trigger from showing it again until a reset.
 */
#include "src/levels/tutorial/first/TutorialView.h"

#include "src/levels/LevelManager.h"
#include "src/levels/tutorial/TutorialTimeFreeze.h"
#include "src/race/scoring/TierController.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

void TutorialView::Start() {
    for (const auto& ref : Triggers) {
        if (TutorialTrigger* t = ref.Get()) t->OnTrigger.Add(this, &TutorialView::OnEntry);
    }
    for (const auto& ref : FailTriggers) {
        if (TutorialTrigger* t = ref.Get()) t->OnTrigger.Add(this, &TutorialView::OnFailEntry);
    }
}

void TutorialView::OnEntry() {
    if (IsTriggered || IsComplete) return;
    const LevelManager* level = LevelManager::Instance();
    const IInstanceCore* core = level != nullptr ? level->PlayerCore() : nullptr;
    if (core == nullptr || core->IsCrashed()) return;
    IsTriggered = true;
    // A landing lesson waits for no input: reaching the trigger completes it, and it is never
    // shown from here.
    if (TutorialType == TutorialTypes::Landing) {
        Complete();
        return;
    }
    Show();
}

void TutorialView::OnFailEntry() {
    if (IsFailTriggered || IsComplete) return;
    IsFailTriggered = true;
    OnFail.Invoke();
}

void TutorialView::Show() {
    if (!OnlyShowUI.empty()) SetActiveAll(OnlyShowUI, true);
    // Without a hint the lesson doesn't run, so it neither freezes time nor waits for input.
    if (ShowTutorialUI.empty()) return;
    IsRun = true;
    SetActiveAll(ShowTutorialUI, true);
    SetActiveAll(HideTutorialUI, false);
    for (const auto& ref : HideAlpha) {
        if (engine::CanvasGroup* g = ref.Get()) g->set_alpha(0.0f);
    }
    if (IsFreezeTime) TutorialTimeFreeze::Freeze();
}

void TutorialView::Hide() {
    const bool wasRunning = IsRun;
    IsRun = false;
    SetActiveAll(ShowTutorialUI, false);
    SetActiveAll(HideTutorialUI, true);
    for (const auto& ref : HideAlpha) {
        if (engine::CanvasGroup* g = ref.Get()) g->set_alpha(1.0f);
    }
    // Only a lesson that was running lifts the freeze, so hiding an idle one can't end another's.
    if (IsFreezeTime && wasRunning) TutorialTimeFreeze::Lift("a lesson was hidden");
}

void TutorialView::Complete() {
    // Hiding comes first: its lift would otherwise undo the freeze of the next part shown below.
    Hide();
    IsComplete = true;
    OnComplete.Invoke();
    if (TutorialView* next = NextPart.Get()) next->Show();
}

void TutorialView::ResetTutorial() {
    // A lesson shown at the reset goes away with its freeze.
    if (IsRun) Hide();
    IsRun = false;
    // A restartable lesson starts afresh. Another one, once complete, keeps its flags and isn't
    // shown again in the next run.
    if (IsRestartable) {
        IsComplete = false;
        IsTriggered = false;
        IsFailTriggered = false;
    } else if (!IsComplete) {
        IsTriggered = false;
        IsFailTriggered = false;
    }
}

// Buttons count only when newly pressed: throttle already held as the lesson appears doesn't
// complete it, but releasing and pressing it again does.
bool TutorialView::InputGiven() const {
    const bool accel = UIGameInputHandler::AccelButtonPressed() && !isAccelPressedBefore;
    const bool brake = UIGameInputHandler::BreakButtonPressed() && !isBreakPressedBefore;
    const bool back = UIGameInputHandler::MassBackButtonPressed() && !isBackPressedBefore;
    const bool forward = UIGameInputHandler::MassForwardButtonPressed() && !isForwardPressedBefore;
    switch (TutorialType) {
        case TutorialTypes::AccelBrake:
        case TutorialTypes::LeanAccelBrake:
            return accel || brake;
        case TutorialTypes::Lean:
            return back || forward;
        case TutorialTypes::Scrub:
            return UIGameInputHandler::Scrub() > 0.8f;
        case TutorialTypes::Trick:
            return UIGameInputHandler::TrickButtonPressed() == 1;
        case TutorialTypes::Tier1:
            return UIGameInputHandler::TierButtonDown() == 1;
        case TutorialTypes::Tier2: {
            // Tier2 waits for a state, not a press: tier 1 must be reached and fixed.
            const TierController* tiers = TierController::Instance();
            return tiers != nullptr && tiers->CurrentTier() == 1 && tiers->isTierFixed;
        }
        case TutorialTypes::Landing:
        case TutorialTypes::Other:
            return false;
    }
    return false;
}

void TutorialView::Update() {
    if (IsRun && InputGiven()) Complete();
    // Stored after the test, and also while no lesson runs, so the next frame compares with this
    // one.
    isAccelPressedBefore = UIGameInputHandler::AccelButtonPressed();
    isBreakPressedBefore = UIGameInputHandler::BreakButtonPressed();
    isBackPressedBefore = UIGameInputHandler::MassBackButtonPressed();
    isForwardPressedBefore = UIGameInputHandler::MassForwardButtonPressed();
}

void TutorialView::OnDisable() {
    // The scene going (or the lesson switched off) while it freezes time.
    if (IsRun) Hide();
}

}  // namespace mx
