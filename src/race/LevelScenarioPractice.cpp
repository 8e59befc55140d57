#include "src/race/LevelScenarioPractice.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "src/content/FakeLoadedScreen.h"
#include "src/content/ISceneCrossfade.h"
#include "src/content/Loader.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/IRaceLevel.h"
#include "src/race/ScenarioSwitcher.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/results/RaceMiddleResultsPanel.h"
#include "src/race/scoring/ScoreController.h"
#include "src/race/start/GUIShowHide.h"
#include "src/race/start/GreenRedLight.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/race/start/IsReadyToRace.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

namespace {

constexpr float kPlayerAutoConfirmSeconds = 5.0f;
constexpr float kFadeIn = 0.3f;
constexpr float kUnFadeAfter = 0.3f;
constexpr float kFadeOut = 0.4f;

TrackLevelInfo* Series() {
    Loader* loader = Loader::Instance();
    return loader != nullptr ? loader->LoadingTrackLevel().get() : nullptr;
}

ISceneCrossfade* Crossfade() {
    for (engine::MonoBehaviour* b : engine::Object::FindObjectsOfType<engine::MonoBehaviour>()) {
        if (auto* crossfade = dynamic_cast<ISceneCrossfade*>(b)) return crossfade;
    }
    return nullptr;
}

void HideLights() {
    if (GreenRedLight* lights = GreenRedLight::Instance()) lights->Hide();
}

bool CoverShown() {
    const FakeLoadedScreen* cover = FakeLoadedScreen::Instance();
    return cover != nullptr && cover->gameObject()->activeSelf();
}

}  // namespace

LevelScenarioPractice::LevelScenarioPractice() {
    RegisterMethod("UnFade", &LevelScenarioPractice::UnFade);
}

void LevelScenarioPractice::Init() {
    // The interstitial timer of head-to-head practice starts with the rewards' ad timer once it exists.
    if (ScenarioSwitcher* switcher = ScenarioSwitcher::Instance()) switcher->EnablePractice();
    if (GUIShowHide* hud = GUIShowHide::Instance()) hud->SetPracticeGuiActive(true);
}

void LevelScenarioPractice::FirstSpawn() {
    engine::Debug::Log(std::string("First Spawn: ") + ToString(CurrentLevelDisciplineMode));
    if (_levelManager != nullptr) _levelManager->Restart();
}

void LevelScenarioPractice::PrepareRace() {
    engine::Debug::Log(std::string("Prepare Race: ") + ToString(CurrentLevelDisciplineMode));
    if (_levelManager == nullptr) return;
    _levelManager->set_IsLevelComplete(false);
    if (ScoreController* score = _levelManager->GetScoreController()) score->ResetLevel();
    _levelManager->OnPrepareRace().Invoke();
}

void LevelScenarioPractice::StartRace() {
    engine::Debug::Log(std::string("Start Race: ") + ToString(CurrentLevelDisciplineMode));
    if (_levelManager != nullptr) _levelManager->OnRaceStarted().Invoke();
}

void LevelScenarioPractice::RestartRace() {
    engine::Debug::Log(std::string("Restart Race: ") + ToString(CurrentLevelDisciplineMode));
    if (_levelManager == nullptr) return;
    _levelManager->set_HasRespawn(false);
    _levelManager->StopRace();
    engine::Ref<LevelScenarioPractice> self(this);
    Fade([self] {
        if (LevelScenarioPractice* s = self.Get()) s->RestartRacePractice();
    });
}

void LevelScenarioPractice::Fade(std::function<void()> action) {
    StartCoroutine(FadeRoutine(std::move(action)));
}

engine::Routine LevelScenarioPractice::FadeRoutine(std::function<void()> action) {
    if (ISceneCrossfade* crossfade = Crossfade()) crossfade->Fade(kFadeIn, {});
    co_await engine::WaitForSeconds(kFadeIn);
    if (action) action();
    Invoke("UnFade", kUnFadeAfter);
}

void LevelScenarioPractice::UnFade() {
    if (ISceneCrossfade* crossfade = Crossfade()) crossfade->UnFade(kFadeOut, {});
}

void LevelScenarioPractice::RestartRacePractice() {
    if (_levelManager == nullptr) return;
    _levelManager->PrepareRace();
    _levelManager->InstantiatePlayer();
    UIGameInputHandler::set_IsInput(true);
    if (UIActionsHolder* ui = UIActionsHolder::Instance()) ui->CallMenuState(ViewState::IntroPanel_Game, false);
    // The intro state, which the new rider's intro camera ends with its skip.
    if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance())
        start->SetRaceState(InitialRaceState::CinematicIntro);
    IRaceLevel::OnLevelRestartedStatic().Invoke();
}

void LevelScenarioPractice::RespawnPlayer() {
    engine::Debug::Log("RespawnPlayer");
    if (_levelManager == nullptr) return;
    if (!_levelManager->IsLevelComplete()) UIGameInputHandler::set_IsInput(true);
    _levelManager->InstantiatePlayer();
}

bool LevelScenarioPractice::CheckSkipIntro() {
    if (_isSkipIntroOnce) return true;
    const TrackLevelInfo* series = Series();
    if (series == nullptr || series->PlayMode() != PlayMode::SpecialVesk) return true;
    _isSkipIntroOnce = true;
    return false;
}

void LevelScenarioPractice::GhostFinished(engine::GameObject* ghostPlayer) {
    if (RaceMiddleResultsPanel* panel = RaceMiddleResultsPanel::Instance()) panel->GhostFinished(ghostPlayer);
}

void LevelScenarioPractice::NextRace() {
    if (FakeLoadedScreen* cover = FakeLoadedScreen::Instance()) cover->SetActive(true);
    if (TrackLevelInfo* series = Series()) series->SetNextRacing();
    if (_levelManager != nullptr) _levelManager->Restart();
    if (FakeLoadedScreen* cover = FakeLoadedScreen::Instance()) cover->SetActive(false);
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
            HideLights();
            start->SetRaceState(InitialRaceState::AwaitAllReady);
            InitGhostsReadyAtRandomTime();
            _playerAutoConfirmIsReady = 0.0f;
            break;
        case InitialRaceState::AwaitAllReady: {
            HideLights();
            _playerAutoConfirmIsReady += dt;
            IsReadyToRace* player = start->PlayerIsReadyToRace();
            if (_playerAutoConfirmIsReady >= kPlayerAutoConfirmSeconds && player != nullptr && !player->IsReady)
                player->ConfirmIsReady();
            if (IGhostSpawner* spawner = IGhostSpawner::Current()) {
                for (engine::GameObject* ghost : spawner->SpawnedGhosts()) {
                    const IsReadyToRace* ready = ghost != nullptr ? ghost->GetComponent<IsReadyToRace>() : nullptr;
                    if (ready != nullptr && !ready->IsReady) return;
                }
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
