#pragma once
// What a race of one discipline does: how it prepares, starts, restarts and respawns, whether ghosts are
// spawned and recorded, whether the intro shows, and how the start sequence moves on each frame. The
// level manager adds one scenario to its object when it wakes and forwards every race call to it.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/account/protocol/LevelDisciplineMode.h"

namespace engine {
class GameObject;
}

namespace mx {

class IRaceLevel;
class InitialRaceBehaviour;
class IsReadyToRace;

class LevelScenarioDefault : public engine::MonoBehaviour {
public:
    LevelScenarioDefault() = default;
    LevelScenarioDefault(const LevelScenarioDefault& other) = default;

    void Init(IRaceLevel* levelManager, LevelDisciplineMode currentLevelDisciplineMode);

    virtual void Init() = 0;
    virtual void FirstSpawn() = 0;
    virtual void PrepareRace() = 0;
    virtual void StartRace() = 0;
    // Every discipline stops a race and takes a crash alike: the level's events, the crash scored.
    virtual void StopRace();
    virtual void PlayerCrash();
    virtual void RestartRace() = 0;
    virtual void GetInput() = 0;
    virtual void RespawnPlayer() = 0;
    virtual bool CheckSpawnGhost() = 0;
    virtual bool CheckSkipIntro() = 0;
    virtual bool CheckStartRec() = 0;
    // A ghost's playback ended its run (the ghost's object).
    virtual void GhostFinished(engine::GameObject* ghostPlayer) = 0;
    virtual void NextRace() = 0;

    IRaceLevel* LevelManager() const { return _levelManager; }
    LevelDisciplineMode CurrentLevelDisciplineMode = LevelDisciplineMode::None;

protected:
    // Every spawned ghost confirms it is ready after its own random delay, as a rider at the gate would.
    void InitGhostsReadyAtRandomTime();
    engine::Routine InvokedDelayGhostsReady(engine::Ref<IsReadyToRace> ghost, float time);

    // The start lights once every rider is ready (the all-ready, red and green states): red for a random
    // time between the two bounds, then green and the race.
    void StepStartLights(InitialRaceBehaviour& start, float dt);

    IRaceLevel* _levelManager = nullptr;
    float _minRedAwait = 2.0f;
    float _maxRedAwait = 4.0f;
    float _redStateAwait = 0.0f;
    // How long the player has been waited for at the gate.
    float _playerAutoConfirmIsReady = 0.0f;
};

}  // namespace mx
