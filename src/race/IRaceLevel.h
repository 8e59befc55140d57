#pragma once
// What the race components of a track scene need of its level manager, which sits above the race rules:
// the race lifecycle events and calls, the spawned rider and the finish step. The level manager sets
// itself as the current level while its scene lives.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/race/ILevelRaceEvents.h"

namespace engine {
class GameObject;
}

namespace mx {

class IInstanceCore;
class ScoreController;

class IRaceLevel : public ILevelRaceEvents {
public:
    // The running scene's level manager; null outside a track scene.
    static IRaceLevel* Current();
    static void set_Current(IRaceLevel* level);
    // Raised by the scenarios whenever a race (re)starts; the ghost spawner renews its ghosts on it.
    static engine::Event<>& OnLevelRestartedStatic();

    virtual engine::Event<>& OnRaceStopped() = 0;
    virtual engine::Event<>& OnRaceRestarted() = 0;
    virtual engine::Event<>& OnInstantiatePlayer() = 0;
    virtual engine::Event<>& OnPlayerCrash() = 0;

    virtual LevelDisciplineMode CurrentLevelDisciplineMode() const = 0;
    // The tutorial runs its own race flow with the level manager switched off.
    virtual bool IsDisabled() const = 0;
    virtual engine::GameObject* PlayerInstance() const = 0;
    virtual IInstanceCore* PlayerCore() const = 0;
    virtual bool IsLevelComplete() const = 0;
    virtual void set_IsLevelComplete(bool complete) = 0;
    virtual bool HasRespawn() const = 0;
    virtual void set_HasRespawn(bool respawn) = 0;
    virtual ScoreController* GetScoreController() = 0;

    virtual void PrepareRace() = 0;
    virtual void StartRace() = 0;
    virtual void StopRace() = 0;
    virtual void Restart() = 0;
    virtual void InstantiatePlayer() = 0;
    // Removes the spawned rider, if any.
    virtual void DestroyPlayer() = 0;
    // The results' step from a decided race to the next race of the series.
    virtual void NextRace() = 0;
    // The finish step; the caller starts it on its own component.
    virtual engine::Routine EndPointRiched() = 0;
};

}  // namespace mx
