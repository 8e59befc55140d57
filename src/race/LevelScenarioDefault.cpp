/*
 * Carries a race from the first spawn through its start sequence to the next race of a series.
 * Init has to supply the level manager first, because the lifecycle methods pass their work on to
 * it as calls and events. The Step methods read the state held by InitialRaceBehaviour and move it
 * on: banner, readiness of ghosts and player, red light, green light, race. Fades run beside this
 * as a coroutine, and callbacks that may arrive late check that the scenario still exists.
 */
#include "src/race/LevelScenarioDefault.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "src/content/FakeLoadedScreen.h"
#include "src/content/ISceneCrossfade.h"
#include "src/content/Loader.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/IRaceLevel.h"
#include "src/race/ISuddenDeathTrack.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/results/RaceMiddleResultsPanel.h"
#include "src/race/scoring/ScoreController.h"
#include "src/race/start/GreenRedLight.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/race/start/IsReadyToRace.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

namespace {

constexpr float kPlayerAutoConfirmSeconds = 5.0f;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kUnFadeDelaySeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.4f;

// The crossfade is known only by its interface, so every component is tried with a cast and the
// first match wins; null when there is none.
ISceneCrossfade* FindCrossfade() {
    for (engine::MonoBehaviour* component : engine::Object::FindObjectsOfType<engine::MonoBehaviour>()) {
        if (auto* crossfade = dynamic_cast<ISceneCrossfade*>(component)) return crossfade;
    }
    return nullptr;
}

}  // namespace

LevelScenarioDefault::LevelScenarioDefault() {
    // FadeRoutine invokes UnFade by this string, so the two must stay equal.
    RegisterMethod("UnFade", &LevelScenarioDefault::UnFade);
}

// The fade handle and its counters are left out, so a copy does not take part in a fade the
// original is running.
LevelScenarioDefault::LevelScenarioDefault(const LevelScenarioDefault& other)
    : engine::MonoBehaviour(other),
      CurrentLevelDisciplineMode(other.CurrentLevelDisciplineMode),
      _levelManager(other._levelManager),
      _minRedAwait(other._minRedAwait),
      _maxRedAwait(other._maxRedAwait),
      _redStateAwait(other._redStateAwait),
      _playerAutoConfirmIsReady(other._playerAutoConfirmIsReady) {}

void LevelScenarioDefault::Init(IRaceLevel* levelManager, LevelDisciplineMode currentLevelDisciplineMode) {
    _levelManager = levelManager;
    CurrentLevelDisciplineMode = currentLevelDisciplineMode;
    // Called last, so that it can already use both fields.
    Init();
}

std::string LevelScenarioDefault::Discipline() const {
    return ToString(CurrentLevelDisciplineMode);
}

// Null when there is no loader or no track level; the pointer is borrowed, not owned.
TrackLevelInfo* LevelScenarioDefault::Series() {
    Loader* loader = Loader::Instance();
    return loader != nullptr ? loader->LoadingTrackLevel().get() : nullptr;
}

void LevelScenarioDefault::HideLights() {
    if (GreenRedLight* lights = GreenRedLight::Instance()) lights->Hide();
}

void LevelScenarioDefault::FirstSpawn() {
    engine::Debug::Log("First Spawn: " + Discipline());
    if (_levelManager != nullptr) _levelManager->Restart();
}

void LevelScenarioDefault::PrepareRace() {
    engine::Debug::Log("Prepare Race: " + Discipline());
    if (_levelManager == nullptr) return;
    // The flag, the score and the track are all reset before the event goes out, so its listeners
    // find a level ready for a new race.
    _levelManager->set_IsLevelComplete(false);
    if (ScoreController* score = _levelManager->GetScoreController()) score->ResetLevel();
    ClearTrackForRace();
    _levelManager->OnPrepareRace().Invoke();
}

void LevelScenarioDefault::StartRace() {
    engine::Debug::Log("Start Race: " + Discipline());
    if (_levelManager != nullptr) _levelManager->OnRaceStarted().Invoke();
}

void LevelScenarioDefault::StopRace() {
    if (_levelManager != nullptr) _levelManager->OnRaceStopped().Invoke();
}

void LevelScenarioDefault::PlayerCrash() {
    if (_levelManager == nullptr) return;
    if (ScoreController* score = _levelManager->GetScoreController()) score->Crash();
    _levelManager->OnPlayerCrash().Invoke();
}

void LevelScenarioDefault::RespawnPlayer() {
    engine::Debug::Log("RespawnPlayer");
    if (_levelManager == nullptr) return;
    // A rider respawned after the level is complete does not get input switched on again.
    if (!_levelManager->IsLevelComplete()) UIGameInputHandler::set_IsInput(true);
    _levelManager->InstantiatePlayer();
}

void LevelScenarioDefault::EnterIntro() {
    UIGameInputHandler::set_IsInput(true);
    // The engine keeps no unused assets between races to unload here.
    if (UIActionsHolder* ui = UIActionsHolder::Instance()) ui->CallMenuState(ViewState::IntroPanel_Game, false);
    // StandinIntroCamera waits for this state before it skips the intro.
    if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance())
        start->SetRaceState(InitialRaceState::CinematicIntro);
}

void LevelScenarioDefault::GhostFinished(engine::GameObject* ghostPlayer) {
    if (RaceMiddleResultsPanel* panel = RaceMiddleResultsPanel::Instance()) panel->GhostFinished(ghostPlayer);
}

void LevelScenarioDefault::NextRace() {
    if (FakeLoadedScreen* cover = FakeLoadedScreen::Instance()) cover->SetActive(true);
    const TrackLevelInfo* series = Series();
    ISuddenDeathTrack* builder = ISuddenDeathTrack::Current();
    // Asked before FinishPrepareNextRace moves the series on; if any of the conditions fails, the
    // next race uses the track as it stands.
    if (HasSuddenDeath() && series != nullptr && series->NeedSuddenDeathLevel() && builder != nullptr) {
        // The build may finish after the scenario has gone, so the callback holds a checked
        // reference instead of this.
        engine::Ref<LevelScenarioDefault> self(this);
        builder->BuildSuddenDeath([self] {
            if (LevelScenarioDefault* s = self.Get()) s->FinishPrepareNextRace();
        });
        return;
    }
    FinishPrepareNextRace();
}

void LevelScenarioDefault::FinishPrepareNextRace() {
    // The series moves on before the restart, so the restarted race is already the next one; the
    // cover comes off last to hide both steps.
    if (TrackLevelInfo* series = Series()) series->SetNextRacing();
    if (_levelManager != nullptr) _levelManager->Restart();
    if (FakeLoadedScreen* cover = FakeLoadedScreen::Instance()) cover->SetActive(false);
}

void LevelScenarioDefault::Fade(std::function<void()> action) {
    _fade = StartCoroutine(FadeRoutine(std::move(action)));
}

engine::Routine LevelScenarioDefault::FadeRoutine(std::function<void()> action) {
    // No object with a destructor lives in an inner block across the waits below: GCC 12 mishandles
    // such coroutine locals (the sanitizer build saw one released twice).
    ISceneCrossfade* crossfade = FindCrossfade();
    // Numbers each fade so that a late callback cannot release another one: fade 1 reporting late
    // stores 1, while fade 2 still waits for 2.
    const int fade = ++_fadeCount;
    if (crossfade != nullptr) {
        // The crossfade may call back after this routine, or its component, has gone.
        crossfade->Fade(kFadeInSeconds, [self = engine::Ref<LevelScenarioDefault>(this), fade] {
            if (LevelScenarioDefault* scenario = self.Get()) scenario->_fadeCovered = fade;
        });
        co_await engine::WaitUntil([this, fade] { return _fadeCovered == fade; });
    } else {
        // Without a crossfade the action still comes after the fade's time.
        co_await engine::WaitForSeconds(kFadeInSeconds);
    }
    // Runs once the fade in is over; an empty function is skipped, and the screen is uncovered 0.3
    // s later either way.
    if (action) action();
    Invoke("UnFade", kUnFadeDelaySeconds);
}

void LevelScenarioDefault::UnFade() {
    if (ISceneCrossfade* crossfade = FindCrossfade()) crossfade->UnFade(kFadeOutSeconds, {});
}

void LevelScenarioDefault::AbortFade() {
    // A routine that has ended has already scheduled its own UnFade. One still running is stopped
    // before its action, and the screen is uncovered at once.
    if (!_fade.isRunning()) return;
    StopCoroutine(_fade);
    UnFade();
}

// The caller keeps the countdown between frames. With a delay of 2 s and steps of 0.5 s, the first
// call shows the banner and the fourth call after it moves on. Any state other than
// InitStartTextInfo counts as viewing, so call this only in the two banner states.
void LevelScenarioDefault::StepStartBanner(InitialRaceBehaviour& start, float dt, float textDelay,
                                           float& startTextAwait, const std::function<void()>& showBanner) {
    if (start.CurrentInitialRaceState() == InitialRaceState::InitStartTextInfo) {
        startTextAwait = textDelay;
        showBanner();
        start.SetRaceState(InitialRaceState::StartTextsInfoProcessView);
        return;
    }
    startTextAwait -= dt;
    if (startTextAwait <= 0.0f) {
        startTextAwait = textDelay;
        start.SetRaceState(InitialRaceState::CallGhostsReadyAtRandomTime);
    }
}

void LevelScenarioDefault::StepCallGhostsReady(InitialRaceBehaviour& start) {
    HideLights();
    if (start.IsTutorialLevel()) {
        start.SetRaceState(InitialRaceState::AllReady);
    } else {
        // The tutorial skips the readiness wait; otherwise the state changes before the ghosts'
        // delays begin.
        start.SetRaceState(InitialRaceState::AwaitAllReady);
        InitGhostsReadyAtRandomTime();
    }
    // The player's automatic confirmation is timed from here.
    _playerAutoConfirmIsReady = 0.0f;
}

// Adds up the waiting time and leaves the state alone until nobody is missing; each early return
// means trying again next frame.
void LevelScenarioDefault::StepAwaitAllReady(InitialRaceBehaviour& start, float dt, bool playerRides,
                                             bool needsSpawner) {
    HideLights();
    _playerAutoConfirmIsReady += dt;
    IsReadyToRace* player = playerRides ? start.PlayerIsReadyToRace() : nullptr;
    // After 5 s the player is confirmed automatically, so an idle player does not hold up the
    // start; IsReady is read again further down.
    if (playerRides && _playerAutoConfirmIsReady >= kPlayerAutoConfirmSeconds && player != nullptr && !player->IsReady)
        player->ConfirmIsReady();
    IGhostSpawner* spawner = IGhostSpawner::Current();
    // Where ghosts are required, a missing spawner means waiting, not an empty field.
    if (spawner == nullptr && needsSpawner && !start.IsTutorialLevel()) return;
    if (spawner != nullptr) {
        for (engine::GameObject* ghost : spawner->SpawnedGhosts()) {
            const IsReadyToRace* ready = ghost != nullptr ? ghost->GetComponent<IsReadyToRace>() : nullptr;
            // One unready ghost is enough to wait; a null ghost or one without the component holds
            // nobody up.
            if (ready != nullptr && !ready->IsReady) return;
        }
    }
    // A riding player who has no readiness component yet also keeps the race waiting.
    if (playerRides && (player == nullptr || !player->IsReady)) return;
    start.SetRaceState(InitialRaceState::AllReady);
}

// Makes at most one state change per call, so red and green are never passed in the same frame.
void LevelScenarioDefault::StepStartLights(InitialRaceBehaviour& start, float dt) {
    switch (start.CurrentInitialRaceState()) {
        case InitialRaceState::AllReady:
            _playerAutoConfirmIsReady = 0.0f;
            // Drawn once on entering red and then counted down, so the moment of green differs
            // from race to race.
            _redStateAwait = engine::Random::Range(_minRedAwait, _maxRedAwait);
            start.SetRaceState(InitialRaceState::RedState);
            if (GreenRedLight* lights = GreenRedLight::Instance()) lights->Red();
            break;
        case InitialRaceState::RedState:
            _redStateAwait -= dt;
            if (_redStateAwait <= 0.0f) start.SetRaceState(InitialRaceState::GreenState);
            break;
        case InitialRaceState::GreenState:
            // Holds the sequence in GreenState, before the green light and the start, for as long
            // as the flag is set.
            if (start.DebugLockStart) break;
            if (GreenRedLight* lights = GreenRedLight::Instance()) lights->Green();
            // Set before StartRace, so whatever reacts to the start already finds InRace.
            start.SetRaceState(InitialRaceState::InRace);
            if (_levelManager != nullptr) _levelManager->StartRace();
            if (GreenRedLight* lights = GreenRedLight::Instance()) lights->Hide(1.0f);
            break;
        default:
            break;
    }
}

// Gives each ghost its own coroutine and random delay, so they do not all confirm at the same
// moment.
void LevelScenarioDefault::InitGhostsReadyAtRandomTime() {
    IGhostSpawner* spawner = IGhostSpawner::Current();
    if (spawner == nullptr) return;
    for (engine::GameObject* ghost : spawner->SpawnedGhosts()) {
        IsReadyToRace* ready = ghost != nullptr ? ghost->GetComponent<IsReadyToRace>() : nullptr;
        if (ready != nullptr)
            StartCoroutine(
                InvokedDelayGhostsReady(engine::Ref<IsReadyToRace>(ready), engine::Random::Range(0.1f, 0.7f)));
    }
}

engine::Routine LevelScenarioDefault::InvokedDelayGhostsReady(engine::Ref<IsReadyToRace> ghost, float time) {
    co_await engine::WaitForSeconds(time);
    // The ghost may be destroyed during the wait, hence the check. The second delay of 0.1 to 2.0
    // s comes on top of the first 0.1 to 0.7 s.
    if (IsReadyToRace* ready = ghost.Get())
        StartCoroutine(ready->ConfirmIsReadyWithDelay(engine::Random::Range(0.1f, 2.0f)));
}

}  // namespace mx
