/*
 * Drives the training scene through button handlers and two level manager events. Every way into a
 * ride goes through the EndSelectLine coroutine, and RestartTraining leads back to the ramp
 * choice. currentRaceLine remembers the line between these steps, and isLineSelected decides
 * whether riding input may stay open. Finish and preparation events bring up the result panel and
 * charge the fuel.
 */
#include "src/levels/training/TrainingScenarioManager1.h"

#include "engine/core/Debug.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Transform.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/frame/AllServices.h"
#include "src/levels/ICurrencyAccounts.h"
#include "src/levels/IInterstitialAds.h"
#include "src/levels/LevelManager.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

// A button absent from the scene is skipped, so the scenario runs with only some of the buttons
// assigned.
void TrainingScenarioManager1::Wire(engine::Button* button, void (TrainingScenarioManager1::*handler)()) {
    if (button != nullptr) button->onClick.Add(this, handler);
}

void TrainingScenarioManager1::Awake() {
    Wire(StandartBtn.Get(), &TrainingScenarioManager1::OnStandart);
    Wire(SuperkickBtn.Get(), &TrainingScenarioManager1::OnSuperkick);
    Wire(StartBtn.Get(), &TrainingScenarioManager1::OnStart);
    Wire(ToDirtBtn.Get(), &TrainingScenarioManager1::OnToDirt);
    Wire(RestartBtn.Get(), &TrainingScenarioManager1::OnRestart);
    Wire(RestartTrainingBtn.Get(), &TrainingScenarioManager1::OnRestartTraining);
    if (LevelManager* level = LevelManager::Instance()) {
        level->OnRaceFinished().Add(this, &TrainingScenarioManager1::OnRaceFinished);
        level->OnPrepareRace().Add(this, &TrainingScenarioManager1::OnPrepareRace);
        // Remembers that both handlers were added, so OnDestroy skips the removal when Awake found
        // no level manager.
        _listening = true;
    } else {
        engine::Debug::LogError("Training: the scene has no level manager");
    }
}

void TrainingScenarioManager1::OnDestroy() {
    if (!_listening) return;
    // The level manager is looked up again because it may be gone before this component when the
    // scene closes.
    if (LevelManager* level = LevelManager::Instance()) {
        level->OnRaceFinished().Remove(this, &TrainingScenarioManager1::OnRaceFinished);
        level->OnPrepareRace().Remove(this, &TrainingScenarioManager1::OnPrepareRace);
    }
}

void TrainingScenarioManager1::Start() {
    if (IRampCamera* camera = _cameraMotion.get()) camera->Init(0);
    RestartTraining();
}

void TrainingScenarioManager1::Update() {
    // Nothing drives the bike while the player chooses, whoever opened the gate.
    if (!isLineSelected && UIGameInputHandler::IsInput()) UIGameInputHandler::set_IsInput(false);
}

// Resets everything the choice depends on: panels, camera, button row and line all return to the
// standard ramp. The dirt button is shown again here because TryDirt hides it.
void TrainingScenarioManager1::RestartTraining() {
    isLineSelected = false;
    if (engine::Button* dirt = ToDirtBtn.Get()) dirt->gameObject()->SetActive(true);
    if (engine::GameObject* panel = ResultPanel.Get()) panel->SetActive(false);
    SetActive(HideWhenSelectLine, false);
    SetActive(ShowWhenSelectLine, true);
    if (IRampCamera* camera = _cameraMotion.get()) {
        camera->ToStandartRamp();
        camera->Show();
    }
    if (AnimationButton* row = animBtn.Get()) row->SetFirstIndex();
    currentRaceLine = 0;
    MovePlayerToRaceLine(0);
    // The previous rider is removed while the player chooses; EndSelectLine later calls Restart on
    // the same manager.
    if (LevelManager* level = LevelManager::Instance()) level->DestroyPlayer();
}

void TrainingScenarioManager1::OnStandart() {
    currentRaceLine = 0;
    MovePlayerToRaceLine(0);
    if (IRampCamera* camera = _cameraMotion.get()) camera->ToStandartRamp();
}

void TrainingScenarioManager1::OnSuperkick() {
    currentRaceLine = 1;
    MovePlayerToRaceLine(1);
    if (IRampCamera* camera = _cameraMotion.get()) camera->ToSuperkickRamp();
}

void TrainingScenarioManager1::OnToDirt() {
    // The camera location is set before TryDirt, which moves the start objects and begins the
    // ride.
    SetCameraCoreLocation();
    TryDirt();
}

// Rides the current line again, including a dirt line, since currentRaceLine is left as it is.
void TrainingScenarioManager1::OnRestart() {
    // The callback may run after an ad, when this component could already be destroyed. The weak
    // reference then yields null and the callback does nothing.
    engine::Ref<TrainingScenarioManager1> self(this);
    auto then = [self] {
        if (TrainingScenarioManager1* t = self.Get()) {
            t->SetCameraCoreLocation();
            t->StartCoroutine(t->EndSelectLine());
        }
    };
    if (IInterstitialAds* ads = AllServices::Container().Single<IInterstitialAds>()) {
        ads->TryShowAds(then, true);
    } else {
        // Without an ad service the restart happens at once, so the button works either way.
        then();
    }
}

void TrainingScenarioManager1::OnRestartTraining() {
    engine::Ref<TrainingScenarioManager1> self(this);
    auto then = [self] {
        if (TrainingScenarioManager1* t = self.Get()) {
            t->SetCameraCoreLocation();
            t->RestartTraining();
        }
    };
    if (IInterstitialAds* ads = AllServices::Container().Single<IInterstitialAds>()) {
        ads->TryShowAds(then, true);
    } else {
        then();
    }
}

void TrainingScenarioManager1::SetCameraCoreLocation() {
    if (IRampCamera* camera = _cameraMotion.get()) camera->SetCameraCoreLocation();
}

void TrainingScenarioManager1::MovePlayerToRaceLine(int line) {
    // An invalid line moves nothing. Callers set currentRaceLine beforehand, so it keeps the
    // rejected number.
    if (line < 0 || line >= static_cast<int>(RaceLines.size())) {
        engine::Debug::LogError(engine::Str("Training: no race line ", line, " among ", RaceLines.size()));
        return;
    }
    const RaceLine& target = RaceLines[static_cast<std::size_t>(line)];
    if (const engine::Transform* start = target.StartPoint.Get()) {
        for (const auto& ref : MovedStartObjects) {
            // Start objects take the full position of the start point, height included.
            if (engine::GameObject* go = ref.Get()) go->transform()->set_position(start->position());
        }
    }
    if (const engine::Transform* end = target.EndPoint.Get()) {
        for (const auto& ref : MovedEndObjects) {
            engine::GameObject* go = ref.Get();
            if (go == nullptr) continue;
            const engine::Vector3 at = end->position();
            // Only x and z follow the end point; each object keeps its own height. An object at y
            // = 4 sent to an end point at (30, 1, 0) lands at (30, 4, 0).
            go->transform()->set_position({at.x, go->transform()->position().y, at.z});
        }
    }
}

void TrainingScenarioManager1::TryDirt() {
    const int target = currentRaceLine + DirtRaceLineOffset;
    if (target < 0 || target >= static_cast<int>(RaceLines.size())) return;
    currentRaceLine = target;
    MovePlayerToRaceLine(target);
    if (engine::Button* dirt = ToDirtBtn.Get()) dirt->gameObject()->SetActive(false);
    StartCoroutine(EndSelectLine());
}

// Leaves the choice and starts the race in timed steps: the race restarts first, then the camera
// moves to the rider, and input opens last.
engine::Routine TrainingScenarioManager1::EndSelectLine() {
    SetActive(ShowWhenSelectLine, false);
    if (engine::GameObject* panel = ResultPanel.Get()) panel->SetActive(false);
    if (LevelManager* level = LevelManager::Instance()) level->Restart();
    // This short wait comes between the restart and UpdateCameraCore, whose result decides whether
    // the camera glide takes place.
    co_await engine::WaitForSeconds(0.1f);
    // The camera is read afresh after each wait (the routine ends with this component), and no object
    // with a destructor lives across a wait.
    float move = 0.0f;
    if (IRampCamera* camera = _cameraMotion.get(); camera != nullptr && camera->UpdateCameraCore()) {
        camera->FreeToCameraScenary();
        camera->StickFreeToCoreCamera(true);
        move = camera->MoveCameraTime();
    }
    // Without a glide, move stays 0 and input opens about 0.2 s after the start; a 2 s glide makes
    // that about 2.2 s.
    co_await engine::WaitForSeconds(move + 0.1f);
    SetActive(HideWhenSelectLine, true);
    if (IRampCamera* camera = _cameraMotion.get()) {
        camera->StickFreeToCoreCamera(false);
        camera->Hide();
    }
    // Must be set before input opens, or Update would close the input again on its next run.
    isLineSelected = true;
    UIGameInputHandler::set_IsInput(true);
}

void TrainingScenarioManager1::OnRaceFinished() {
    const engine::GameObject* panel = ResultPanel.Get();
    // Ignores a repeated finish while the panel is pending or already visible, so a second delay
    // is never started.
    if (_isWaitFinPanel || (panel != nullptr && panel->activeSelf())) return;
    StartCoroutine(ShowFinishPanel());
}

engine::Routine TrainingScenarioManager1::ShowFinishPanel() {
    _isWaitFinPanel = true;
    co_await engine::WaitForSeconds(1.5f);
    if (engine::GameObject* panel = ResultPanel.Get()) panel->SetActive(true);
    // Cleared only after the panel is active, so the two checks in OnRaceFinished leave no gap
    // between them.
    _isWaitFinPanel = false;
}

void TrainingScenarioManager1::OnPrepareRace() {
    // The event comes with each race preparation, but only the first one of this component's life
    // gets past here.
    if (_isFuelDecreased) return;
    const int cost = CurrenciesCostsHolder::RaceFuelCost(PlayMode::Multiplayer, LevelDisciplineMode::FMX, true);
    ICurrencyAccounts* accounts = AllServices::Container().Single<ICurrencyAccounts>();
    // A missing account service counts as not charged, and it still uses up the visit's single
    // attempt.
    const bool charged = accounts != nullptr && accounts->Spend(CurrencyType::Fuel, cost);
    engine::Debug::Log(
        engine::Str("Training: the visit's fuel ", cost, charged ? " charged" : " not charged (too little)"));
    // Once per visit either way: a refused charge is not tried again.
    _isFuelDecreased = true;
}

}  // namespace mx
