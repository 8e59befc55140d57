/*
 * Moves a tutorial level from its start texts through the run and the verdict to the end texts and
 * the lessons after the run. Button presses and the level manager's events push it on, and
 * coroutines carry the timed steps between them. One button and one index, currentText, serve both
 * text lists; _endTexts decides which list a press works on. Callers set moveCameraTime before a
 * flight, and StartRun takes its waiting time from it. The verdict is given in RunFinished alone,
 * which starts when the level manager reports the race as finished.
 */
#include "src/levels/tutorial/first/TutorialScenarioManager1.h"

#include "engine/core/Debug.h"
#include "src/content/Loader.h"
#include "src/levels/LevelManager.h"
#include "src/levels/tutorial/ITutorialCameras.h"
#include "src/levels/tutorial/TutorialFade.h"
#include "src/levels/tutorial/TutorialTimeFreeze.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

namespace {
LevelManager* Level() {
    return LevelManager::Instance();
}
}  // namespace

void TutorialScenarioManager1::Fade(engine::CanvasGroup* group, float target, float seconds) {
    // Panels are optional: a null group is skipped, so callers pass Get() unchecked.
    if (group == nullptr) return;
    StartCoroutine(FadeCanvasGroup(engine::Ref<engine::CanvasGroup>(group), target, seconds));
}

void TutorialScenarioManager1::Start() {
    const GameTimerController* clocks = GameTimerController::Instance();
    _gameTimer = clocks != nullptr ? clocks->GameTimer() : nullptr;
    // Without a clock Start stops here: nothing is subscribed and _wired stays false.
    if (_gameTimer.Get() == nullptr) {
        engine::Debug::LogError("GameTimer not found");
        return;
    }
    // A limit of 0 or less leaves the clock as it is, and CheckTimeLimit then passes the run.
    if (TimeLimit > 0.0f) {
        _gameTimer->SetCountdown(TimeLimit);
        _gameTimer->OnTimeUp.Add(this, &TutorialScenarioManager1::TimeUp);
    }
    for (const auto& ref : Tutorials) {
        if (TutorialView* lesson = ref.Get()) lesson->OnFail.Add(this, &TutorialScenarioManager1::OnLessonFail);
    }
    // The walk goes backwards to find the last IsRunInEnd lesson, and only that one gets the
    // handler. With lessons 3 and 4 so marked, completing 3 doesn't end the level, while
    // completing 4 does.
    for (auto it = Tutorials.rbegin(); it != Tutorials.rend(); ++it) {
        TutorialView* lesson = it->Get();
        if (lesson == nullptr || !lesson->IsRunInEnd) continue;
        lesson->OnComplete.Add(this, &TutorialScenarioManager1::OnLastAfterRunComplete);
        break;
    }
    if (LevelManager* level = Level()) {
        level->OnPlayerCrash().Add(this, &TutorialScenarioManager1::OnPlayerCrash);
        level->OnPrepareRace().Add(this, &TutorialScenarioManager1::OnPrepareRace);
        level->OnRaceFinished().Add(this, &TutorialScenarioManager1::OnRaceFinished);
    }
    if (engine::Button* button = StartBtn.Get()) button->onClick.Add(this, &TutorialScenarioManager1::OnStartText);
    _wired = true;
    ITutorialCameras::Current().FlyToAnchor("CameraStartUp", 0.0f, nullptr);
}

void TutorialScenarioManager1::OnDestroy() {
    // This comes before the _wired test: a freeze must not outlast the level, whatever Start
    // managed to set up.
    TutorialTimeFreeze::Lift("the tutorial level closed");
    if (!_wired) return;
    // These handlers are bound to this object, so they must go before it does.
    if (LevelManager* level = Level()) {
        level->OnPlayerCrash().Remove(this, &TutorialScenarioManager1::OnPlayerCrash);
        level->OnPrepareRace().Remove(this, &TutorialScenarioManager1::OnPrepareRace);
        level->OnRaceFinished().Remove(this, &TutorialScenarioManager1::OnRaceFinished);
    }
}

void TutorialScenarioManager1::ResetTutorials() {
    for (const auto& ref : Tutorials) {
        if (TutorialView* lesson = ref.Get()) lesson->ResetTutorial();
    }
}

void TutorialScenarioManager1::SetCaption(const char* caption) {
    if (engine::Text* text = StartBtnCaption.Get()) text->set_text(caption);
}

void TutorialScenarioManager1::HideAllUI() {
    Fade(FinishSuccessUI.Get(), 0.0f, 0.3f);
    Fade(FinishFailUI.Get(), 0.0f, 0.3f);
    SetActiveAll(UIPlayer, false);
    SetActiveAll(TrainingInfo1, false);
}

// Brings the level back to its first start text with no rider on the track. _isRaceStarted is
// cleared even if the level manager is missing or disabled; the rest is then left untouched.
void TutorialScenarioManager1::RestartTutorial() {
    _isRaceStarted = false;
    LevelManager* level = Level();
    if (level == nullptr || level->isDisabled) return;
    ResetTutorials();
    currentText = 0;
    SetActiveAll(StartTextObjs, false);
    if (!StartTextObjs.empty()) SetActiveAll({StartTextObjs.front()}, true);
    // With one text or none, the first press already starts the run, so the caption is START from
    // the outset.
    SetCaption(StartTextObjs.size() < 2 ? "START" : "NEXT");
    HideAllUI();
    moveCameraTime = startMoveCameraTime;
    ITutorialCameras& cameras = ITutorialCameras::Current();
    cameras.SetScenaryActive(true);
    // The callback fires when the flight ends, by which time the manager may be gone; hence the
    // Ref and the test. HideAllUI has just hidden TrainingInfo1, and this brings it back on
    // arrival.
    engine::Ref<TutorialScenarioManager1> self(this);
    cameras.FlyToAnchor("CameraStartText", moveCameraTime, [self] {
        if (TutorialScenarioManager1* m = self.Get()) SetActiveAll(m->TrainingInfo1, true);
    });
    level->DestroyPlayer();
    if (GameTimer* clock = _gameTimer.Get()) clock->ResetTimer();
}

// Steps through the start texts, one per press. With three texts, the first press shows text 1,
// the second shows text 2 and sets START, and the third finds index 3 past the end and starts the
// run. With no texts the first press starts it.
void TutorialScenarioManager1::OnStartText() {
    // The same button also serves the end texts, so the mode is tested before currentText is used
    // as an index into the start texts.
    if (_endTexts) {
        OnEndText();
        return;
    }
    moveCameraTime = startMoveCameraTime;
    if (currentText < static_cast<int>(StartTextObjs.size())) SetActiveAll({StartTextObjs[currentText]}, false);
    ++currentText;
    const int count = static_cast<int>(StartTextObjs.size());
    if (currentText == count - 1) SetCaption("START");
    if (currentText < count) {
        SetActiveAll({StartTextObjs[currentText]}, true);
    } else {
        StartCoroutine(StartRun());
    }
}

// Restarts the level and hands over control once the camera has arrived. With a flight of 1 s the
// waits add up to 1.2 s; with the fast 0.3 s they come to 0.5 s.
engine::Routine TutorialScenarioManager1::StartRun() {
    HideAllUI();
    if (LevelManager* level = Level()) level->Restart();
    co_await engine::WaitForSeconds(0.1f);
    // The level and its rider are asked for again after the wait; RestartTutorial destroys the
    // earlier rider, so a pointer from before the restart would be of no use.
    const LevelManager* level = Level();
    ITutorialCameras::Current().FlyToRider(level != nullptr ? level->PlayerInstance() : nullptr, moveCameraTime,
                                           nullptr);
    co_await engine::WaitForSeconds(moveCameraTime + 0.1f);
    SetActiveAll(UIPlayer, true);
    ITutorialCameras::Current().SetScenaryActive(false);
    // This goes before the input is switched on, because Update switches it off again in each
    // frame while the flag is false.
    _isRaceStarted = true;
    UIGameInputHandler::set_IsInput(true);
    // The first lesson is shown without a trigger here, unless it was completed in an earlier run.
    if (isTutorialAfterStart && !Tutorials.empty()) {
        TutorialView* first = Tutorials.front().Get();
        if (first != nullptr && !first->IsComplete) first->Show();
    }
}

void TutorialScenarioManager1::Update() {
    // Repeated in each frame, so these objects are hidden again if something else turns them on.
    SetActiveAll(AlwaysHide, false);
    if (!_isRaceStarted && UIGameInputHandler::IsInput()) UIGameInputHandler::set_IsInput(false);
}

void TutorialScenarioManager1::OnPrepareRace() {
    Fade(FinishSuccessUI.Get(), 0.0f, 0.3f);
    Fade(FinishFailUI.Get(), 0.0f, 0.3f);
    ResetTutorials();
}

// A failed lesson, the time limit and a crash with isCrashFail end the run by the level manager's
// own finish routine, instead of giving a verdict here.
void TutorialScenarioManager1::FinishRun() {
    if (LevelManager* level = Level()) level->StartCoroutine(level->EndPointRiched());
}

void TutorialScenarioManager1::OnLessonFail() {
    FinishRun();
}

void TutorialScenarioManager1::TimeUp() {
    FinishRun();
}

void TutorialScenarioManager1::OnPlayerCrash() {
    // A crash is a way out of a lesson's freeze in every case; with isCrashFail the lessons start over.
    if (isCrashFail) {
        ResetTutorials();
        FinishRun();
        return;
    }
    for (const auto& ref : Tutorials) {
        TutorialView* lesson = ref.Get();
        if (lesson == nullptr || !lesson->IsRun) continue;
        // Hide and not Complete: the freeze is lifted, but the lesson stays open and OnComplete
        // isn't raised.
        lesson->Hide();
        lesson->IsTriggered = false;  // shown again when the respawned rider passes its trigger
    }
}

void TutorialScenarioManager1::OnRaceFinished() {
    StartCoroutine(RunFinished());
}

// True if no limit was broken. With a limit of 30, a countdown at 2.5 passes and one at 0 fails;
// the small threshold counts a tiny remainder as run out. No limit, no clock or a clock that isn't
// counting down also passes.
bool TutorialScenarioManager1::CheckTimeLimit() const {
    if (!(TimeLimit > 0.0f)) return true;
    const GameTimer* clock = _gameTimer.Get();
    if (clock == nullptr || !clock->IsCountdown()) return true;
    return clock->CurrentTime() > 0.0001f;
}

engine::Routine TutorialScenarioManager1::RunFinished() {
    // A lesson still shown at the finish goes, with its freeze.
    for (const auto& ref : Tutorials) {
        if (TutorialView* lesson = ref.Get(); lesson != nullptr && lesson->IsRun) lesson->Hide();
    }
    co_await engine::WaitForSeconds(0.05f);
    HideAllUI();
    // One open or failed lesson is enough to fail the run. Lessons marked IsRunInEnd are left out,
    // since they are shown only after this verdict.
    bool success = CheckTimeLimit();
    for (const auto& ref : Tutorials) {
        const TutorialView* lesson = ref.Get();
        if (lesson != nullptr && !lesson->IsRunInEnd && (!lesson->IsComplete || lesson->IsFailTriggered))
            success = false;
    }
    engine::Debug::Log(std::string("Tutorial level: the run ") + (success ? "succeeded" : "failed"));
    Fade(success ? FinishSuccessUI.Get() : FinishFailUI.Get(), 1.0f, 0.3f);
    co_await engine::WaitForSeconds(FinishedDelay);
    if (!success) {
        RestartRace();
        co_return;
    }
    // The list is read after the delay, so texts added by AddEndText up to this point still count.
    if (EndTextObjs.empty()) {
        LoadNextTutorial();
        co_return;
    }
    Fade(FinishSuccessUI.Get(), 0.0f, 0.3f);
    SetActiveAll(StartTextObjs, false);
    SetCaption("NEXT");
    currentText = 0;
    SetActiveAll({EndTextObjs.front()}, true);
    // From here on a press of the button goes to OnEndText.
    _endTexts = true;
    moveCameraTime = startMoveCameraTime;
    engine::Ref<TutorialScenarioManager1> self(this);
    ITutorialCameras::Current().FlyToAnchor("CameraStartText", moveCameraTime, [self] {
        if (TutorialScenarioManager1* m = self.Get()) SetActiveAll(m->TrainingInfo1, true);
    });
}

// Steps through the end texts and then picks what follows. With two texts, the first press swaps
// text 0 for text 1, and the second goes on to the first open lesson after the run, or to the next
// tutorial if there is none.
void TutorialScenarioManager1::OnEndText() {
    const int count = static_cast<int>(EndTextObjs.size());
    if (currentText + 1 < count) SetActiveAll({EndTextObjs[currentText]}, false);
    ++currentText;
    if (currentText < count) {
        SetActiveAll({EndTextObjs[currentText]}, true);
        return;
    }
    TutorialView* next = nullptr;
    for (const auto& ref : Tutorials) {
        TutorialView* lesson = ref.Get();
        if (lesson != nullptr && lesson->IsRunInEnd && !lesson->IsComplete) {
            next = lesson;
            break;
        }
    }
    if (next == nullptr) {
        LoadNextTutorial();
        return;
    }
    StartCoroutine(AfterRunLesson(next));
}

engine::Routine TutorialScenarioManager1::AfterRunLesson(TutorialView* lesson) {
    // The coroutine sleeps during the flight, so the lesson is held by a Ref and tested again
    // before it is shown.
    engine::Ref<TutorialView> held(lesson);
    HideAllUI();
    const LevelManager* level = Level();
    ITutorialCameras::Current().FlyToRider(level != nullptr ? level->PlayerInstance() : nullptr, moveCameraTime,
                                           nullptr);
    co_await engine::WaitForSeconds(moveCameraTime);
    SetActiveAll(UIPlayer, true);
    ITutorialCameras::Current().SetScenaryActive(false);
    // Update leaves the input on because _isRaceStarted is still true from the run.
    UIGameInputHandler::set_IsInput(true);
    if (TutorialView* l = held.Get()) l->Show();
}

void TutorialScenarioManager1::OnLastAfterRunComplete() {
    StartCoroutine(LastAfterRun());
}

engine::Routine TutorialScenarioManager1::LastAfterRun() {
    Fade(FinishSuccessUI.Get(), 1.0f, 0.3f);
    Fade(FinishFailUI.Get(), 0.0f, 0.3f);
    UIGameInputHandler::set_IsInput(false);
    co_await engine::WaitForSeconds(FinishedDelay);
    LoadNextTutorial();
}

// A new run without the start texts: a flight of 0 s puts the camera at the rider, then StartRun
// uses the fast time.
void TutorialScenarioManager1::RestartRace() {
    moveCameraTime = fastMoveCameraTime;
    const LevelManager* level = Level();
    ITutorialCameras::Current().FlyToRider(level != nullptr ? level->PlayerInstance() : nullptr, 0.0f, nullptr);
    StartCoroutine(StartRun());
}

void TutorialScenarioManager1::AddEndText(const TutorialObjectList& texts) {
    // Texts are appended after those already there. OnEndText counts the list at each press, so
    // texts added while the end texts are showing are reached too.
    EndTextObjs.insert(EndTextObjs.end(), texts.begin(), texts.end());
}

void TutorialScenarioManager1::LoadNextTutorial() {
    // The freeze is lifted before the level is left, so that it isn't carried along.
    TutorialTimeFreeze::Lift("the tutorial level ended");
    _over = true;
    Loader* loader = Loader::Instance();
    // Without a loader the count is 0, so the test below sends any index to LastLevelCompletion
    // and the loader is never null after it. With three entries, 0 to 2 load a tutorial, while -1
    // or 3 ends the series.
    const int entries = loader != nullptr ? static_cast<int>(loader->Tutorials.size()) : 0;
    if (NextTutorialLvl < 0 || NextTutorialLvl >= entries) {
        StartCoroutine(LastLevelCompletion());
        return;
    }
    loader->LoadTutorial(NextTutorialLvl);
}

engine::Routine TutorialScenarioManager1::LastLevelCompletion() {
    HideAllUI();
    Fade(FinishSuccessUI.Get(), 1.0f, 0.6f);
    // Leaves the success panel on screen for 2 s before the loader is told.
    co_await engine::WaitForSeconds(2.0f);
    if (Loader* loader = Loader::Instance()) loader->LastTutorialComplete();
    engine::Debug::Log("Tutorial level: the first tutorial is done");
}

}  // namespace mx
