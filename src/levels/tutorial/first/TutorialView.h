#pragma once
// One lesson hint of the scripted first tutorial: shown when the rider passes one of its triggers,
// completed when the player gives the asked input (a button becoming pressed, the scrub slider, a
// trick or tier key), then its next part is shown. A lesson that freezes time stops the game while it
// is shown; hiding it in any way (completion, a reset on a crash or a restart, the run's end, the
// scene going) starts time again.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "src/levels/tutorial/TutorialObjects.h"
#include "src/levels/tutorial/first/TutorialTrigger.h"

namespace mx {

class TutorialView : public engine::MonoBehaviour {
public:
    enum class TutorialTypes { AccelBrake = 0, Lean, LeanAccelBrake, Scrub, Landing, Trick, Tier1, Tier2, Other };

    TutorialView() = default;
    TutorialView(const TutorialView&) = default;

    TutorialTypes TutorialType = TutorialTypes::AccelBrake;
    engine::Ref<TutorialView> NextPart;
    bool IsFreezeTime = true;
    bool IsRunInEnd = false;
    bool IsRestartable = false;
    bool IsRun = false;
    bool IsComplete = false;
    bool IsTriggered = false;
    bool IsFailTriggered = false;
    TutorialObjectList ShowTutorialUI;
    TutorialObjectList HideTutorialUI;
    TutorialObjectList OnlyShowUI;
    std::vector<engine::Ref<engine::CanvasGroup>> HideAlpha;
    std::vector<engine::Ref<TutorialTrigger>> Triggers;
    std::vector<engine::Ref<TutorialTrigger>> FailTriggers;
    engine::Event<> OnComplete;
    engine::Event<> OnFail;
    bool isAccelPressedBefore = false;
    bool isBreakPressedBefore = false;
    bool isBackPressedBefore = false;
    bool isForwardPressedBefore = false;

    void Show();
    void Hide();
    void Complete();
    void ResetTutorial();
    void OnEntry();
    void OnFailEntry();

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool InputGiven() const;
};

}  // namespace mx
