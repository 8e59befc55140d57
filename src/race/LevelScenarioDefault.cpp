#include "src/race/LevelScenarioDefault.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/IRaceLevel.h"
#include "src/race/scoring/ScoreController.h"
#include "src/race/start/GreenRedLight.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/race/start/IsReadyToRace.h"

namespace mx {

void LevelScenarioDefault::Init(IRaceLevel* levelManager, LevelDisciplineMode currentLevelDisciplineMode) {
    _levelManager = levelManager;
    CurrentLevelDisciplineMode = currentLevelDisciplineMode;
    Init();
}

void LevelScenarioDefault::StopRace() {
    if (_levelManager != nullptr) _levelManager->OnRaceStopped().Invoke();
}

void LevelScenarioDefault::PlayerCrash() {
    if (_levelManager == nullptr) return;
    if (ScoreController* score = _levelManager->GetScoreController()) score->Crash();
    _levelManager->OnPlayerCrash().Invoke();
}

void LevelScenarioDefault::StepStartLights(InitialRaceBehaviour& start, float dt) {
    switch (start.CurrentInitialRaceState()) {
        case InitialRaceState::AllReady:
            _playerAutoConfirmIsReady = 0.0f;
            _redStateAwait = engine::Random::Range(_minRedAwait, _maxRedAwait);
            start.SetRaceState(InitialRaceState::RedState);
            if (GreenRedLight* lights = GreenRedLight::Instance()) lights->Red();
            break;
        case InitialRaceState::RedState:
            _redStateAwait -= dt;
            if (_redStateAwait <= 0.0f) start.SetRaceState(InitialRaceState::GreenState);
            break;
        case InitialRaceState::GreenState:
            if (start.DebugLockStart) break;
            if (GreenRedLight* lights = GreenRedLight::Instance()) lights->Green();
            start.SetRaceState(InitialRaceState::InRace);
            if (_levelManager != nullptr) _levelManager->StartRace();
            if (GreenRedLight* lights = GreenRedLight::Instance()) lights->Hide(1.0f);
            break;
        default:
            break;
    }
}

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
    if (IsReadyToRace* ready = ghost.Get())
        StartCoroutine(ready->ConfirmIsReadyWithDelay(engine::Random::Range(0.1f, 2.0f)));
}

}  // namespace mx
