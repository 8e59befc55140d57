#include "src/race/LevelScenarioFMX.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "src/content/FakeLoadedScreen.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/IPathSelector.h"
#include "src/race/IRaceLevel.h"
#include "src/race/ISelectTurn.h"
#include "src/race/IStartLevelInfo.h"
#include "src/race/ScenarioSwitcher.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/start/GUIShowHide.h"
#include "src/race/start/GreenRedLight.h"
#include "src/race/start/InitialRaceBehaviour.h"

namespace mx {

namespace {

constexpr float kBannerSeconds = 3.5f;

bool LoadingCoverShown() {
    const FakeLoadedScreen* cover = FakeLoadedScreen::Instance();
    return cover != nullptr && cover->IsActive();
}

}  // namespace

LevelScenarioFMX::LevelScenarioFMX() {
    RegisterMethod("TurnSelected", &LevelScenarioFMX::TurnSelected);
    RegisterMethod("GhostSelectedPath", &LevelScenarioFMX::GhostSelectedPath);
}

// A copy listens to nothing yet: it finds the scene's parts again when it starts.
LevelScenarioFMX::LevelScenarioFMX(const LevelScenarioFMX& other)
    : LevelScenarioDefault(other),
      _countdown(other._countdown),
      _playerTurn(other._playerTurn),
      _startTextAwait(other._startTextAwait) {}

// A scene without a series (a debug load) plays its one race as the first.
int LevelScenarioFMX::RaceNumber() const {
    const TrackLevelInfo* series = Series();
    return series != nullptr ? series->CurrentRacing() : 1;
}

void LevelScenarioFMX::Init() {
    if (ScenarioSwitcher* switcher = ScenarioSwitcher::Instance()) switcher->EnableFMX();
    Listen();
}

void LevelScenarioFMX::Start() {
    Listen();
}

void LevelScenarioFMX::OnDestroy() {
    Unlisten();
}

void LevelScenarioFMX::Listen() {
    if (!_pathListened) {
        if (IPathSelector* path = IPathSelector::Current()) {
            path->OnNextClick().Add(this, &LevelScenarioFMX::OnPathSelected);
            _pathListened = true;
        }
    }
    if (!_start) {
        if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance()) {
            start->IntroSkipped.Add(this, &LevelScenarioFMX::OnIntroSkipped);
            _start = start;
        }
    }
    if (!_clock) {
        GameTimerController* controller = GameTimerController::Instance();
        if (GameTimer* clock = controller != nullptr ? controller->GameTimer() : nullptr) {
            // The clock resets to the countdown on every prepare and runs from the green light.
            clock->SetCountdown(_countdown);
            clock->ResetTimer();
            clock->OnTimeUp.Add(this, &LevelScenarioFMX::OnTimeUp);
            _clock = clock;
        }
    }
}

void LevelScenarioFMX::Unlisten() {
    if (_pathListened) {
        if (IPathSelector* path = IPathSelector::Current())
            path->OnNextClick().Remove(this, &LevelScenarioFMX::OnPathSelected);
        _pathListened = false;
    }
    if (InitialRaceBehaviour* start = _start.Get()) start->IntroSkipped.Remove(this, &LevelScenarioFMX::OnIntroSkipped);
    if (GameTimer* clock = _clock.Get()) clock->OnTimeUp.Remove(this, &LevelScenarioFMX::OnTimeUp);
    _start.Reset();
    _clock.Reset();
}

void LevelScenarioFMX::OnTimeUp() {
    engine::Debug::Log("Time is up: " + Discipline());
    StartFinishStep();
}

// The level manager lets a race finish once, whoever asks first.
void LevelScenarioFMX::StartFinishStep() {
    if (_levelManager != nullptr) StartCoroutine(_levelManager->EndPointRiched());
}

void LevelScenarioFMX::FirstSpawn() {
    Listen();
    LevelScenarioDefault::FirstSpawn();
}

// Each side rides alone: the track is cleared of the last turn's rider and ghost.
void LevelScenarioFMX::ClearTrackForRace() {
    _levelManager->DestroyPlayer();
    if (IGhostSpawner* spawner = IGhostSpawner::Current()) spawner->DestroyAllGhosts();
}

void LevelScenarioFMX::RestartRace() {
    if (_levelManager == nullptr) return;
    Listen();
    // A restart abandons whatever the last start was waiting for; a fade it interrupts is lifted.
    CancelInvoke("TurnSelected");
    CancelInvoke("GhostSelectedPath");
    AbortFade();
    _levelManager->set_HasRespawn(false);
    _levelManager->StopRace();
    _levelManager->PrepareRace();
    InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    if (DrawsTurn(RaceNumber()) && start != nullptr) {
        start->SetRaceState(InitialRaceState::SelectTurn);
        return;
    }
    RestartRaceFMX();
}

void LevelScenarioFMX::RestartRaceFMX() {
    engine::Debug::Log("Restart Race: " + Discipline());
    if (_levelManager == nullptr) return;
    if (_playerTurn) _levelManager->InstantiatePlayer();
    // The lone ghost's HUD shows only while the ghost rides.
    if (GUIShowHide* gui = GUIShowHide::Instance()) gui->SetGhostGuiActive(!_playerTurn);
    EnterIntro();
    // The ghost spawner renews its ghost: only in the ghost's turn is one spawned.
    IRaceLevel::OnLevelRestartedStatic().Invoke();
}

void LevelScenarioFMX::TurnSelected() {
    if (RaceNumber() == 5) {
        if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance())
            start->SetRaceState(InitialRaceState::SelectPath);
        return;
    }
    Fade([this] { RestartRaceFMX(); });
}

void LevelScenarioFMX::OnPathSelected() {
    const InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    // The ramp panel's confirmations outside the wait for it (a second one at its countdown's end)
    // start nothing.
    if (start == nullptr || start->CurrentInitialRaceState() != InitialRaceState::AwaitSelectPath || !_playerTurn)
        return;
    RestartRaceFMX();
}

void LevelScenarioFMX::GhostSelectedPath() {
    Fade([this] {
        if (IPathSelector* path = IPathSelector::Current()) path->RandomSelect();
        RestartRaceFMX();
    });
}

void LevelScenarioFMX::OnIntroSkipped() {
    if (GUIShowHide* gui = GUIShowHide::Instance()) gui->SetUserGuiActive(_playerTurn);
}

bool LevelScenarioFMX::CheckSkipIntro() {
    const TrackLevelInfo* series = Series();
    return series != nullptr && SkipsIntro(series->CurrentRacing());
}

// The ghost's turn ends when its run ends (the middle results panel, once there is one, is told first).
void LevelScenarioFMX::GhostFinished(engine::GameObject*) {
    StartFinishStep();
}

// The turns alternate within a round and between rounds; races 1 and 5 draw the turn afresh.
void LevelScenarioFMX::FinishPrepareNextRace() {
    _playerTurn = !_playerTurn;
    LevelScenarioDefault::FinishPrepareNextRace();
}

void LevelScenarioFMX::ShowLevelInfoView() {
    IStartLevelInfo* banner = IStartLevelInfo::Current();
    const InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    const TrackLevelInfo* series = Series();
    if (banner == nullptr || series == nullptr || (start != nullptr && start->IsTutorialLevel())) return;
    if (series->IsSuddenDeath()) {
        banner->Show("SUDDEN DEATH", "FINAL ROUND");
        return;
    }
    std::string title;
    if (_playerTurn) {
        title = PrefsHelper::GetString(PrefsKeys::NicknameKey);
    } else if (const IGhostSpawner* spawner = IGhostSpawner::Current();
               spawner != nullptr && !spawner->SpawnedGhosts().empty()) {
        title = spawner->FirstGhostNickname() + " TURN";
    }
    banner->Show(title, "Round " + std::to_string((series->CurrentRacing() - 1) % 2 + 1) + "/2");
}

void LevelScenarioFMX::Update() {
    InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    if (start == nullptr) return;
    const float dt = engine::Time::deltaTime();
    switch (start->CurrentInitialRaceState()) {
        case InitialRaceState::CinematicIntro: {
            HideLights();
            // The intro is the camera's of the rider who rides; a ghost's turn without a ghost (no ghost
            // data) has no one to end it, and goes straight on to run out its countdown.
            const IGhostSpawner* spawner = IGhostSpawner::Current();
            if (!_playerTurn && (spawner == nullptr || spawner->SpawnedGhosts().empty())) start->SkipIntro();
            break;
        }
        case InitialRaceState::InitStartTextInfo:
        case InitialRaceState::StartTextsInfoProcessView:
            StepStartBanner(*start, dt, kBannerSeconds, _startTextAwait, [this] { ShowLevelInfoView(); });
            break;
        case InitialRaceState::CallGhostsReadyAtRandomTime:
            if (IStartLevelInfo* banner = IStartLevelInfo::Current()) banner->Hide();
            StepCallGhostsReady(*start);
            break;
        case InitialRaceState::AwaitAllReady:
            // In the ghost's turn there is no rider of the player to wait for.
            StepAwaitAllReady(*start, dt, _playerTurn, true);
            break;
        case InitialRaceState::AllReady:
        case InitialRaceState::RedState:
        case InitialRaceState::GreenState:
            StepStartLights(*start, dt);
            break;
        case InitialRaceState::SelectTurn: {
            if (LoadingCoverShown()) break;
            _playerTurn = DrawnPlayerTurn(engine::Random::value(), start->DebugFMX);
            engine::Debug::Log(std::string("Turn drawn: ") + (_playerTurn ? "the player" : "the ghost") +
                               " goes first");
            if (ISelectTurn* panel = ISelectTurn::Current()) panel->ShowPanel(_playerTurn, kTurnSpinSeconds);
            start->SetRaceState(InitialRaceState::AwaitSelectTurn);
            Invoke("TurnSelected", TurnPanelSeconds(_playerTurn));
            break;
        }
        case InitialRaceState::SelectPath:
            start->SetRaceState(InitialRaceState::AwaitSelectPath);
            if (_playerTurn) {
                IPathSelector* path = IPathSelector::Current();
                if (path == nullptr) {
                    // No ramp choice in the scene: the player's turn starts on the current ramp.
                    RestartRaceFMX();
                    break;
                }
                path->SetCurrent();
                path->ShowPanel();
            } else {
                if (ISelectTurn* panel = ISelectTurn::Current()) panel->AwaitGhostSelectPath();
                Invoke("GhostSelectedPath", engine::Random::Range(kMinGhostPathSeconds, kMaxGhostPathSeconds));
            }
            break;
        default:
            break;
    }
}

}  // namespace mx
