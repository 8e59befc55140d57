/*
 * Keeps at most one ghost object for the race and reports its finish to the level's scenario after
 * a fixed time. A level restart replaces the ghost, the race start schedules the finish, and
 * OnDestroy takes back the registrations made in Awake and Start.
 */
#include "src/replays/standin/StandinGhostSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "src/race/IRaceLevel.h"
#include "src/race/start/IsReadyToRace.h"
#include "src/levels/LevelManager.h"

namespace mx::standin {

StandinGhostSpawner::StandinGhostSpawner() {
    // Invoke and CancelInvoke refer to the method by this string, so all three places must use the
    // same name.
    RegisterMethod("GhostFinished", &StandinGhostSpawner::GhostFinished);
}

void StandinGhostSpawner::Awake() {
    IGhostSpawner::set_Current(this);
    IRaceLevel::OnLevelRestartedStatic().Add(this, &StandinGhostSpawner::Respawn);
}

void StandinGhostSpawner::Start() {
    if (IRaceLevel* level = IRaceLevel::Current()) {
        level->OnRaceStarted().Add(this, &StandinGhostSpawner::OnRaceStarted);
        _listening = true;
    }
}

void StandinGhostSpawner::OnDestroy() {
    IRaceLevel::OnLevelRestartedStatic().Remove(this, &StandinGhostSpawner::Respawn);
    if (_listening) {
        // The level is looked up again because it may already be gone when the spawner is
        // destroyed.
        if (IRaceLevel* level = IRaceLevel::Current())
            level->OnRaceStarted().Remove(this, &StandinGhostSpawner::OnRaceStarted);
    }
    // Another spawner may have registered itself since; its registration must stay.
    if (IGhostSpawner::Current() == this) IGhostSpawner::set_Current(nullptr);
}

std::vector<engine::GameObject*> StandinGhostSpawner::SpawnedGhosts() const {
    if (engine::GameObject* ghost = _ghost.Get()) return {ghost};
    return {};
}

void StandinGhostSpawner::Respawn() {
    // A finish still pending from the last run would end the new one early: with 45 s and a
    // restart 20 s after the start, it would come 25 s after the restart.
    CancelInvoke("GhostFinished");
    finished = false;
    if (engine::GameObject* old = _ghost.Get()) engine::Object::Destroy(old);
    _ghost.Reset();
    LevelManager* level = LevelManager::Instance();
    // With no ghost wanted, _ghost stays empty and OnRaceStarted schedules no finish.
    if (level == nullptr || !level->CheckSpawnGhost()) return;
    engine::GameObject* ghost = engine::GameObject::Create("Ghost");
    ghost->AddComponent<IsReadyToRace>()->AI = true;
    _ghost = ghost;
}

void StandinGhostSpawner::OnRaceStarted() {
    if (_ghost) Invoke("GhostFinished", FinishSeconds);
}

void StandinGhostSpawner::GhostFinished() {
    finished = true;
    engine::Debug::Log("Ghost finished");
    LevelManager* level = LevelManager::Instance();
    if (LevelScenarioDefault* scenario = level != nullptr ? level->LevelScenario() : nullptr)
        scenario->GhostFinished(_ghost.Get());
}

}  // namespace mx::standin
