#include "src/race/LevelScenarioDefault.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/start/IsReadyToRace.h"

namespace mx {

void LevelScenarioDefault::Init(IRaceLevel* levelManager, LevelDisciplineMode currentLevelDisciplineMode) {
    _levelManager = levelManager;
    CurrentLevelDisciplineMode = currentLevelDisciplineMode;
    Init();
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
