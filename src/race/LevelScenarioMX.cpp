#include "src/race/LevelScenarioMX.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "src/content/FakeLoadedScreen.h"
#include "src/content/Loader.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/IRaceLevel.h"
#include "src/race/IStartLevelInfo.h"
#include "src/race/ScenarioSwitcher.h"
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

void HideLights() {
    if (GreenRedLight* lights = GreenRedLight::Instance()) lights->Hide();
}

bool IsTutorial() {
    const InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    return start != nullptr && start->IsTutorialLevel();
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

std::string LevelScenarioMX::Discipline() const {
    return ToString(CurrentLevelDisciplineMode);
}

TrackLevelInfo* LevelScenarioMX::Series() {
    Loader* loader = Loader::Instance();
    return loader != nullptr ? loader->LoadingTrackLevel().get() : nullptr;
}

void LevelScenarioMX::Init() {
    if (IsTutorial()) {
        _minRedAwait = _maxRedAwait = 0.1f;
        _textDelay = _startTextAwait = 0.1f;
    }
    if (ScenarioSwitcher* switcher = ScenarioSwitcher::Instance()) switcher->EnableMX();
}

void LevelScenarioMX::FirstSpawn() {
    engine::Debug::Log("First Spawn: " + Discipline());
    if (_levelManager != nullptr) _levelManager->Restart();
}

void LevelScenarioMX::PrepareRace() {
    engine::Debug::Log("Prepare Race: " + Discipline());
    if (_levelManager == nullptr) return;
    _levelManager->set_IsLevelComplete(false);
    if (ScoreController* score = _levelManager->GetScoreController()) score->ResetLevel();
    _levelManager->OnPrepareRace().Invoke();
}

void LevelScenarioMX::StartRace() {
    engine::Debug::Log("Start Race: " + Discipline());
    if (_levelManager != nullptr) _levelManager->OnRaceStarted().Invoke();
}

void LevelScenarioMX::RestartRace() {
    engine::Debug::Log("Restart Race: " + Discipline());
    if (_levelManager == nullptr) return;
    _levelManager->set_HasRespawn(false);
    _levelManager->StopRace();
    _levelManager->PrepareRace();
    _levelManager->InstantiatePlayer();
    UIGameInputHandler::set_IsInput(true);
    // The engine keeps no unused assets between races to unload here.
    if (UIActionsHolder* ui = UIActionsHolder::Instance()) ui->CallMenuState(ViewState::IntroPanel_Game, false);
    if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance()) {
        start->SetRaceState(InitialRaceState::CinematicIntro);
        if (start->IsTutorialLevel()) start->SetRaceState(InitialRaceState::None);
    }
    IRaceLevel::OnLevelRestartedStatic().Invoke();
}

void LevelScenarioMX::RespawnPlayer() {
    engine::Debug::Log("RespawnPlayer");
    if (_levelManager == nullptr) return;
    if (!_levelManager->IsLevelComplete()) UIGameInputHandler::set_IsInput(true);
    _levelManager->InstantiatePlayer();
}

bool LevelScenarioMX::CheckSkipIntro() {
    if (IsTutorial()) return true;
    const TrackLevelInfo* series = Series();
    return series != nullptr && series->CurrentRacing() == 2;
}

void LevelScenarioMX::GhostFinished(engine::GameObject* ghostPlayer) {
    if (RaceMiddleResultsPanel* panel = RaceMiddleResultsPanel::Instance()) panel->GhostFinished(ghostPlayer);
}

void LevelScenarioMX::NextRace() {
    if (FakeLoadedScreen* cover = FakeLoadedScreen::Instance()) cover->SetActive(true);
    const TrackLevelInfo* series = Series();
    ISuddenDeathTrack* builder = ISuddenDeathTrack::Current();
    if (series != nullptr && series->NeedSuddenDeathLevel() && builder != nullptr) {
        engine::Ref<LevelScenarioMX> self(this);
        builder->BuildSuddenDeath([self] {
            if (LevelScenarioMX* s = self.Get()) s->FinishPrepareNextRace();
        });
        return;
    }
    FinishPrepareNextRace();
}

void LevelScenarioMX::FinishPrepareNextRace() {
    if (TrackLevelInfo* series = Series()) series->SetNextRacing();
    if (_levelManager != nullptr) _levelManager->Restart();
    if (FakeLoadedScreen* cover = FakeLoadedScreen::Instance()) cover->SetActive(false);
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
            _startTextAwait = _textDelay;
            ShowLevelInfoView();
            start->SetRaceState(InitialRaceState::StartTextsInfoProcessView);
            break;
        case InitialRaceState::StartTextsInfoProcessView:
            _startTextAwait -= dt;
            if (_startTextAwait <= 0.0f) {
                _startTextAwait = _textDelay;
                start->SetRaceState(InitialRaceState::CallGhostsReadyAtRandomTime);
            }
            break;
        case InitialRaceState::CallGhostsReadyAtRandomTime:
            HideBanner();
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
            IsReadyToRace* player = start->PlayerIsReadyToRace();
            if (_playerAutoConfirmIsReady >= kPlayerAutoConfirmSeconds && player != nullptr && !player->IsReady)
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
            if (player == nullptr || !player->IsReady) break;
            start->SetRaceState(InitialRaceState::AllReady);
            break;
        }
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
