#include "src/race/LevelScenarioFMX.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "src/content/FakeLoadedScreen.h"
#include "src/content/ISceneCrossfade.h"
#include "src/content/Loader.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/IPathSelector.h"
#include "src/race/IRaceLevel.h"
#include "src/race/ISelectTurn.h"
#include "src/race/IStartLevelInfo.h"
#include "src/race/ISuddenDeathTrack.h"
#include "src/race/ScenarioSwitcher.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/scoring/ScoreController.h"
#include "src/race/start/GUIShowHide.h"
#include "src/race/start/GreenRedLight.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/race/start/IsReadyToRace.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

namespace {

constexpr float kPlayerAutoConfirmSeconds = 5.0f;
constexpr float kBannerSeconds = 3.5f;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kUnFadeDelaySeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.4f;

void HideLights() {
    if (GreenRedLight* lights = GreenRedLight::Instance()) lights->Hide();
}

ISceneCrossfade* FindCrossfade() {
    for (engine::MonoBehaviour* component : engine::Object::FindObjectsOfType<engine::MonoBehaviour>()) {
        if (auto* crossfade = dynamic_cast<ISceneCrossfade*>(component)) return crossfade;
    }
    return nullptr;
}

bool LoadingCoverShown() {
    const FakeLoadedScreen* cover = FakeLoadedScreen::Instance();
    return cover != nullptr && cover->IsActive();
}

}  // namespace

LevelScenarioFMX::LevelScenarioFMX() {
    RegisterMethod("TurnSelected", &LevelScenarioFMX::TurnSelected);
    RegisterMethod("GhostSelectedPath", &LevelScenarioFMX::GhostSelectedPath);
    RegisterMethod("UnFade", &LevelScenarioFMX::UnFade);
}

// A copy listens to nothing yet: it finds the scene's parts again when it starts.
LevelScenarioFMX::LevelScenarioFMX(const LevelScenarioFMX& other)
    : LevelScenarioDefault(other),
      _countdown(other._countdown),
      _playerTurn(other._playerTurn),
      _startTextAwait(other._startTextAwait) {}

std::string LevelScenarioFMX::Discipline() const {
    return ToString(CurrentLevelDisciplineMode);
}

TrackLevelInfo* LevelScenarioFMX::Series() {
    Loader* loader = Loader::Instance();
    return loader != nullptr ? loader->LoadingTrackLevel().get() : nullptr;
}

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
    engine::Debug::Log("First Spawn: " + Discipline());
    Listen();
    if (_levelManager != nullptr) _levelManager->Restart();
}

void LevelScenarioFMX::PrepareRace() {
    engine::Debug::Log("Prepare Race: " + Discipline());
    if (_levelManager == nullptr) return;
    _levelManager->set_IsLevelComplete(false);
    if (ScoreController* score = _levelManager->GetScoreController()) score->ResetLevel();
    // Each side rides alone: the track is cleared of the last turn's rider and ghost.
    _levelManager->DestroyPlayer();
    if (IGhostSpawner* spawner = IGhostSpawner::Current()) spawner->DestroyAllGhosts();
    _levelManager->OnPrepareRace().Invoke();
}

void LevelScenarioFMX::StartRace() {
    engine::Debug::Log("Start Race: " + Discipline());
    if (_levelManager != nullptr) _levelManager->OnRaceStarted().Invoke();
}

void LevelScenarioFMX::RestartRace() {
    if (_levelManager == nullptr) return;
    Listen();
    // A restart abandons whatever the last start was waiting for; a fade it interrupts is lifted.
    CancelInvoke("TurnSelected");
    CancelInvoke("GhostSelectedPath");
    if (_fade.isRunning()) {
        StopCoroutine(_fade);
        UnFade();
    }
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
    UIGameInputHandler::set_IsInput(true);
    // The engine keeps no unused assets between races to unload here.
    if (UIActionsHolder* ui = UIActionsHolder::Instance()) ui->CallMenuState(ViewState::IntroPanel_Game, false);
    if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance())
        start->SetRaceState(InitialRaceState::CinematicIntro);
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

void LevelScenarioFMX::Fade(std::function<void()> action) {
    _fade = StartCoroutine(FadeRoutine(std::move(action)));
}

engine::Routine LevelScenarioFMX::FadeRoutine(std::function<void()> action) {
    // No object with a destructor lives in an inner block across the waits below: GCC 12 mishandles
    // such coroutine locals (the sanitizer build saw one released twice).
    ISceneCrossfade* crossfade = FindCrossfade();
    const int fade = ++_fadeCount;
    if (crossfade != nullptr) {
        // The crossfade may call back after this routine, or its component, has gone.
        crossfade->Fade(kFadeInSeconds, [self = engine::Ref<LevelScenarioFMX>(this), fade] {
            if (LevelScenarioFMX* scenario = self.Get()) scenario->_fadeCovered = fade;
        });
        co_await engine::WaitUntil([this, fade] { return _fadeCovered == fade; });
    } else {
        // Without a crossfade the turn still starts after the fade's time.
        co_await engine::WaitForSeconds(kFadeInSeconds);
    }
    if (action) action();
    Invoke("UnFade", kUnFadeDelaySeconds);
}

void LevelScenarioFMX::UnFade() {
    if (ISceneCrossfade* crossfade = FindCrossfade()) crossfade->UnFade(kFadeOutSeconds, {});
}

void LevelScenarioFMX::OnIntroSkipped() {
    if (GUIShowHide* gui = GUIShowHide::Instance()) gui->SetUserGuiActive(_playerTurn);
}

void LevelScenarioFMX::RespawnPlayer() {
    engine::Debug::Log("RespawnPlayer");
    if (_levelManager == nullptr) return;
    if (!_levelManager->IsLevelComplete()) UIGameInputHandler::set_IsInput(true);
    _levelManager->InstantiatePlayer();
}

bool LevelScenarioFMX::CheckSkipIntro() {
    const TrackLevelInfo* series = Series();
    return series != nullptr && SkipsIntro(series->CurrentRacing());
}

// The ghost's turn ends when its run ends (the middle results panel, once there is one, is told first).
void LevelScenarioFMX::GhostFinished(engine::GameObject*) {
    StartFinishStep();
}

void LevelScenarioFMX::NextRace() {
    if (FakeLoadedScreen* cover = FakeLoadedScreen::Instance()) cover->SetActive(true);
    const TrackLevelInfo* series = Series();
    ISuddenDeathTrack* builder = ISuddenDeathTrack::Current();
    if (series != nullptr && series->NeedSuddenDeathLevel() && builder != nullptr) {
        engine::Ref<LevelScenarioFMX> self(this);
        builder->BuildSuddenDeath([self] {
            if (LevelScenarioFMX* s = self.Get()) s->FinishPrepareNextRace();
        });
        return;
    }
    FinishPrepareNextRace();
}

// The turns alternate within a round and between rounds; races 1 and 5 draw the turn afresh.
void LevelScenarioFMX::FinishPrepareNextRace() {
    _playerTurn = !_playerTurn;
    if (TrackLevelInfo* series = Series()) series->SetNextRacing();
    if (_levelManager != nullptr) _levelManager->Restart();
    if (FakeLoadedScreen* cover = FakeLoadedScreen::Instance()) cover->SetActive(false);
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
            _startTextAwait = kBannerSeconds;
            ShowLevelInfoView();
            start->SetRaceState(InitialRaceState::StartTextsInfoProcessView);
            break;
        case InitialRaceState::StartTextsInfoProcessView:
            _startTextAwait -= dt;
            if (_startTextAwait <= 0.0f) {
                _startTextAwait = kBannerSeconds;
                start->SetRaceState(InitialRaceState::CallGhostsReadyAtRandomTime);
            }
            break;
        case InitialRaceState::CallGhostsReadyAtRandomTime:
            if (IStartLevelInfo* banner = IStartLevelInfo::Current()) banner->Hide();
            HideLights();
            if (start->IsTutorialLevel()) {
                start->SetRaceState(InitialRaceState::AllReady);
            } else {
                start->SetRaceState(InitialRaceState::AwaitAllReady);
                InitGhostsReadyAtRandomTime();
            }
            _playerAutoConfirmIsReady = 0.0f;
            break;
        case InitialRaceState::AwaitAllReady: {
            HideLights();
            _playerAutoConfirmIsReady += dt;
            // In the ghost's turn there is no rider of the player to wait for.
            IsReadyToRace* player = _playerTurn ? start->PlayerIsReadyToRace() : nullptr;
            if (_playerTurn && _playerAutoConfirmIsReady >= kPlayerAutoConfirmSeconds && player != nullptr &&
                !player->IsReady)
                player->ConfirmIsReady();
            IGhostSpawner* spawner = IGhostSpawner::Current();
            if (spawner == nullptr && !start->IsTutorialLevel()) break;
            if (spawner != nullptr) {
                bool ghostsReady = true;
                for (engine::GameObject* ghost : spawner->SpawnedGhosts()) {
                    const IsReadyToRace* ready = ghost != nullptr ? ghost->GetComponent<IsReadyToRace>() : nullptr;
                    if (ready != nullptr && !ready->IsReady) ghostsReady = false;
                }
                if (!ghostsReady) break;
            }
            if (_playerTurn && (player == nullptr || !player->IsReady)) break;
            start->SetRaceState(InitialRaceState::AllReady);
            break;
        }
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
