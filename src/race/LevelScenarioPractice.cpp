/*
 * Splits a restart in two around the crossfade: RestartRace stops the race at once, and
 * RestartRacePractice prepares the level and spawns the rider when the fade runs its action.
 * Update then carries the start sequence on from the intro, passing through the banner states
 * without showing anything. The state itself lives in InitialRaceBehaviour, so without one Update
 * does nothing.
 */
#include "src/race/LevelScenarioPractice.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/content/FakeLoadedScreen.h"
#include "src/race/IRaceLevel.h"
#include "src/race/ScenarioSwitcher.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/start/GUIShowHide.h"
#include "src/race/start/InitialRaceBehaviour.h"

namespace mx {

namespace {

bool CoverShown() {
    const FakeLoadedScreen* cover = FakeLoadedScreen::Instance();
    return cover != nullptr && cover->gameObject()->activeSelf();
}

}  // namespace

void LevelScenarioPractice::Init() {
    // The interstitial timer of head-to-head practice starts with the rewards' ad timer once it exists.
    if (ScenarioSwitcher* switcher = ScenarioSwitcher::Instance()) switcher->EnablePractice();
    if (GUIShowHide* hud = GUIShowHide::Instance()) hud->SetPracticeGuiActive(true);
}

void LevelScenarioPractice::RestartRace() {
    engine::Debug::Log("Restart Race: " + Discipline());
    if (_levelManager == nullptr) return;
    _levelManager->set_HasRespawn(false);
    _levelManager->StopRace();
    // The action runs later, when this scenario may already be destroyed; the reference then gives
    // null and the restart is dropped, where a captured this would dangle.
    engine::Ref<LevelScenarioPractice> self(this);
    Fade([self] {
        if (LevelScenarioPractice* s = self.Get()) s->RestartRacePractice();
    });
}

void LevelScenarioPractice::RestartRacePractice() {
    if (_levelManager == nullptr) return;
    _levelManager->PrepareRace();
    _levelManager->InstantiatePlayer();
    // The intro state, which the new rider's intro camera ends with its skip.
    EnterIntro();
    IRaceLevel::OnLevelRestartedStatic().Invoke();
}

// Asking changes the answer: with a SpecialVesk series the first call returns false and sets the
// flag, so the second returns true. An extra call before the start would use up the one intro.
// Other modes and a missing series return true without setting the flag.
bool LevelScenarioPractice::CheckSkipIntro() {
    if (_isSkipIntroOnce) return true;
    const TrackLevelInfo* series = Series();
    if (series == nullptr || series->PlayMode() != PlayMode::SpecialVesk) return true;
    _isSkipIntroOnce = true;
    return false;
}

void LevelScenarioPractice::Update() {
    InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    if (start == nullptr) return;
    const float dt = engine::Time::deltaTime();
    switch (start->CurrentInitialRaceState()) {
        case InitialRaceState::CinematicIntro:
            HideLights();
            break;
        case InitialRaceState::InitStartTextInfo:
            // No banner: on once the loading cover is gone.
            if (!CoverShown()) start->SetRaceState(InitialRaceState::CallGhostsReadyAtRandomTime);
            break;
        case InitialRaceState::StartTextsInfoProcessView:
            start->SetRaceState(InitialRaceState::CallGhostsReadyAtRandomTime);
            break;
        case InitialRaceState::CallGhostsReadyAtRandomTime:
            // A practice goes on to wait for its riders even in a tutorial scene.
            HideLights();
            start->SetRaceState(InitialRaceState::AwaitAllReady);
            InitGhostsReadyAtRandomTime();
            // The wait for the player counts from zero at each start; time left over from the last
            // one would confirm the rider early.
            _playerAutoConfirmIsReady = 0.0f;
            break;
        case InitialRaceState::AwaitAllReady:
            StepAwaitAllReady(*start, dt, true, false);
            break;
        case InitialRaceState::AllReady:
        case InitialRaceState::RedState:
        case InitialRaceState::GreenState:
            StepStartLights(*start, dt);
            break;
        default:
            break;
    }
}

}  // namespace mx
