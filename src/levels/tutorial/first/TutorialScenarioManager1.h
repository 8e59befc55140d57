#pragma once
// The scripted first tutorial inside an ordinary track level run by the level manager: the intro's
// start texts with a camera fly-in, the run with its lessons (TutorialView) shown by triggers, the
// verdict (success when every lesson of the run is complete and not failed, and no time limit ran
// out), the end texts and the lessons after the run, then the next tutorial of the scene loader's
// list or the last-level completion, which marks the first tutorial done. A failed run starts again
// with the fast fly-in. In a scene whose level manager is switched off it does nothing.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/levels/tutorial/TutorialObjects.h"
#include "src/levels/tutorial/first/TutorialView.h"

namespace mx {

class GameTimer;

class TutorialScenarioManager1 : public engine::MonoBehaviour {
public:
    TutorialScenarioManager1() = default;
    TutorialScenarioManager1(const TutorialScenarioManager1&) = default;

    int NextTutorialLvl = 0;
    TutorialObjectList UIPlayer;
    TutorialObjectList TrainingInfo1;
    TutorialObjectList AlwaysHide;
    engine::Ref<engine::CanvasGroup> FinishSuccessUI;
    engine::Ref<engine::CanvasGroup> FinishFailUI;
    bool isCrashFail = false;
    bool isTutorialAfterStart = false;
    std::vector<engine::Ref<TutorialView>> Tutorials;
    float TimeLimit = -1.0f;
    int currentText = 0;
    TutorialObjectList StartTextObjs;
    TutorialObjectList EndTextObjs;
    float startMoveCameraTime = 1.0f;
    float fastMoveCameraTime = 0.3f;
    float moveCameraTime = 1.0f;
    engine::Ref<engine::Button> StartBtn;
    engine::Ref<engine::Text> StartBtnCaption;
    float FinishedDelay = 1.5f;
    bool _isRaceStarted = false;

    // The lessons are over: the next tutorial or the last-level completion has been asked for.
    bool IsOver() const { return _over; }
    bool IsShowingEndTexts() const { return _endTexts; }

    void RestartTutorial();
    void AddEndText(const TutorialObjectList& texts);
    void TimeUp();
    void RestartRace();
    void LoadNextTutorial();
    bool CheckTimeLimit() const;
    void HideAllUI();
    // The lessons' reset rule, over every lesson.
    void ResetTutorials();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartText();
    void OnEndText();
    void OnPrepareRace();
    void OnRaceFinished();
    void OnPlayerCrash();
    void OnLastAfterRunComplete();
    void OnLessonFail();
    void SetCaption(const char* caption);
    void Fade(engine::CanvasGroup* group, float target, float seconds);
    void FinishRun();
    engine::Routine StartRun();
    engine::Routine RunFinished();
    engine::Routine AfterRunLesson(TutorialView* lesson);
    engine::Routine LastAfterRun();
    engine::Routine LastLevelCompletion();

    engine::Ref<GameTimer> _gameTimer;
    bool _wired = false;
    bool _endTexts = false;
    bool _over = false;
};

}  // namespace mx
