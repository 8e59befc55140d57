/*
 * Runs a timed race as a state machine whose state is kept in InitialRaceBehaviour, not here.
 * RestartRace prepares the level, spawns the rider and puts the sequence into the intro; from then
 * on Update reads the state each frame and hands it to the matching shared step. A tutorial uses
 * the same code with shortened waits, no banner text, and the sequence parked after each restart.
 */
#include "src/race/LevelScenarioMX.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "src/race/IRaceLevel.h"
#include "src/race/IStartLevelInfo.h"
#include "src/race/ScenarioSwitcher.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/start/InitialRaceBehaviour.h"

namespace mx {

namespace {

bool IsTutorial() {
    const InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    return start != nullptr && start->IsTutorialLevel();
}

std::string Upper(std::string s) {
    // std::toupper needs a value in the unsigned char range; a negative char would be undefined
    // behaviour.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

void LevelScenarioMX::Init() {
    if (IsTutorial()) {
        // Equal bounds leave nothing to chance: the red light lasts 0.1 s instead of a random 2 to
        // 4 s.
        _minRedAwait = _maxRedAwait = 0.1f;
        _textDelay = _startTextAwait = 0.1f;
    }
    if (ScenarioSwitcher* switcher = ScenarioSwitcher::Instance()) switcher->EnableMX();
}

void LevelScenarioMX::RestartRace() {
    engine::Debug::Log("Restart Race: " + Discipline());
    if (_levelManager == nullptr) return;
    _levelManager->set_HasRespawn(false);
    _levelManager->StopRace();
    _levelManager->PrepareRace();
    // The rider must exist before EnterIntro, which gives it input.
    _levelManager->InstantiatePlayer();
    EnterIntro();
    // EnterIntro has just set the intro state; None replaces it, and Update does nothing in None,
    // so the sequence rests until a state is set again. IsTutorial() being true proves the
    // instance exists.
    if (IsTutorial()) InitialRaceBehaviour::Instance()->SetRaceState(InitialRaceState::None);
    IRaceLevel::OnLevelRestartedStatic().Invoke();
}

bool LevelScenarioMX::CheckSkipIntro() {
    if (IsTutorial()) return true;
    const TrackLevelInfo* series = Series();
    // Race 1 gives false and plays the intro, race 2 skips it, and a scene without a series plays
    // it.
    return series != nullptr && series->CurrentRacing() == 2;
}

void LevelScenarioMX::ShowLevelInfoView() {
    IStartLevelInfo* banner = IStartLevelInfo::Current();
    const TrackLevelInfo* series = Series();
    if (banner == nullptr || IsTutorial() || series == nullptr) return;
    if (series->IsSuddenDeath()) {
        banner->Show("SUDDEN DEATH", "FINAL ROUND");
    } else {
        banner->Show(Upper(series->Level().Name), "ROUND " + std::to_string(series->CurrentRacing()) + "/2");
    }
}

void LevelScenarioMX::HideBanner() const {
    if (IStartLevelInfo* banner = IStartLevelInfo::Current()) banner->Hide();
}

void LevelScenarioMX::Update() {
    InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    if (start == nullptr) return;
    const float dt = engine::Time::deltaTime();
    switch (start->CurrentInitialRaceState()) {
        case InitialRaceState::CinematicIntro:
            HideLights();
            break;
        case InitialRaceState::InitStartTextInfo:
        case InitialRaceState::StartTextsInfoProcessView:
            StepStartBanner(*start, dt, _textDelay, _startTextAwait, [this] { ShowLevelInfoView(); });
            break;
        case InitialRaceState::CallGhostsReadyAtRandomTime:
            HideBanner();
            StepCallGhostsReady(*start);
            break;
        case InitialRaceState::AwaitAllReady:
            StepAwaitAllReady(*start, dt, true, true);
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
