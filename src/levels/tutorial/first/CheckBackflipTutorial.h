#pragma once
// The backflip counter of a backflip lesson: a jump closed with a backflip in it, then a landing with
// the bike less than groundedAngle from upright (or the finish trigger), counts one; at needCount the
// lesson completes. Below it the fail panel's text reads "COMPLETED" until the panel has faded, and with
// IsFinishAfterIncrementCount every counted backflip ends the run.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/levels/tutorial/first/TutorialTrigger.h"
#include "src/levels/tutorial/first/TutorialView.h"
#include "src/riding/CoreMX.h"

namespace mx {

class ScoreController;
class TutorialScenarioManager1;

class CheckBackflipTutorial : public engine::MonoBehaviour {
public:
    CheckBackflipTutorial() = default;
    CheckBackflipTutorial(const CheckBackflipTutorial&) = default;

    const std::string _backflip = "Backflip";
    bool isBackflip = false;
    bool isGroundedAngle = false;
    engine::Ref<TutorialScenarioManager1> ScenarioManager1;
    engine::Ref<TutorialTrigger> Finish;
    float needCount = 3.0f;
    float groundedAngle = 90.0f;
    engine::Ref<ScoreController> ScoreController_;
    engine::Ref<TutorialView> TutorialView_;
    engine::Ref<engine::Text> TextMP;
    engine::Ref<engine::Text> FinishFailTxtMP;
    engine::Ref<engine::CanvasGroup> FinishFailPanel;
    bool IsFinishAfterIncrementCount = false;
    float _count = 0.0f;
    std::string _bufTxt;
    bool IsCheckTxt = false;

    void CheckBackflip();
    void CheckLanding();
    void TryCount();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSpawned();
    void OnCrash() { IsCheckTxt = true; }
    void OnGrounded();
    void WriteCounter();
    engine::Ref<CoreMX> _rider;
    bool _wired = false;
};

}  // namespace mx
