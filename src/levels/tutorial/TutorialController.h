#pragma once
// The tutorial scene's controller: a state machine that builds the scene's two terrains (the tutorial
// terrain and the pit terrain), then plays its event queues one after another: for each it shows the
// queue's terrain, spawns the rider at the queue's start, prepares the race and plays the steps in
// order, each to its completion; after the last queue it asks for the menu. It owns the tutorial's
// rider as the level manager owns it in a race (the scene's level manager is switched off): the crash
// respawn, the drive gate and the race events are its. While a step waits, a step that can no longer
// complete is failed over after kStallSeconds; every way out of the tutorial lifts a time freeze.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/levels/PlayerSpawn.h"
#include "src/levels/tutorial/StateMachine.h"
#include "src/levels/tutorial/TutorialEvent.h"
#include "src/race/scoring/IScoreLevelHost.h"
#include "src/riding/CoreMX.h"

namespace mx {

class IRespawnHost;
class LevelBuilder;
class ScoreController;
class TutorialEventQueue;
class TutorialTaskManager;

class TutorialController : public StateMachine, public IScoreLevelHost {
public:
    // Unscaled seconds a waiting step may be unable to complete before it is failed over: longer
    // than a crash's respawn delay.
    static constexpr float kStallSeconds = 6.0f;

    TutorialController() = default;
    TutorialController(const TutorialController& other);
    ~TutorialController() override;

    static TutorialController* Instance();

    engine::Ref<engine::GameObject> PlayerMouldset;
    engine::Ref<engine::GameObject> PlayerInstance;
    engine::Event<> OnPrepareRace, OnRaceStarted, OnRaceStopped, OnPlayerCrash, OnInstantiatePlayer;
    engine::Ref<engine::Transform> TutorialLevelParent, PitLevelParent;
    engine::Ref<LevelBuilder> TutorialLevelBuilder, PitLevelBuilder;
    std::vector<engine::Ref<TutorialEventQueue>> EventQueues;
    int EventQueueCount = 0;
    engine::Ref<TutorialEventQueue> CurentEventQueue;
    engine::Ref<TutorialTaskManager> TaskManager;
    bool AccelerationEnabled = false;

    CoreMX* PlayerCore() const { return _player.core.Get(); }
    // The rider's visual model; null without a rider.
    engine::GameObject* PlayerVisual() const { return _player.visual.Get(); }
    // ---- IScoreLevelHost: the tutorial has no trick targets ----
    ScoreController* GetScoreController() override;
    ILevelTargetsPass* LevelTargets() override { return nullptr; }
    void AddInstantiatePlayerListener(std::function<void(IInstanceCore*)> listener) override {
        _spawnListeners.push_back(std::move(listener));
    }

    void Init();
    bool SetNextEventQueue();
    void LoadMenuScene();
    void InstantiatePlayer(const engine::Vector3& startPosition);
    void InstantiatePlayer();
    void SetupMouldset(const std::string& bikeId);
    void DestroyPlayer();
    void RespawnPlayer();
    void RespawnPlayer(const engine::Vector3& position, bool respawnOnCrashPosition);
    void DisableEnableInput(bool open);
    void SetLevelTerrain(int terrain);
    void DisableTerrain();
    void PrepareRace();
    void StartRace();
    void StopRace();
    void PlayerCrash();
    void RestartRace();
    void Fade(std::function<void()> action);
    void RestartRacePractice();
    void SetCompleteTutorialPrefs();
    void Dispose() { StopSteproutines(); }

    // The scene's full-screen fade: to opaque, or clearing, over the seconds (none in the scene: nothing).
    void Crossfade(bool opaque, float seconds);

    // The awaiting state's watch of its step.
    void WatchStep(TutorialEvent* step);
    void UnwatchStep() { _watched.Reset(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AfterRespawn();
    engine::Routine FadeRoutine(std::function<void()> action);

    PlayerSpawn::Spawned _player;
    engine::Ref<ScoreController> _scoreController;
    std::shared_ptr<IRespawnHost> _respawnHost;
    engine::Ref<TutorialEvent> _watched;
    float _stalledFor = 0.0f;
    std::vector<std::function<void(IInstanceCore*)>> _spawnListeners;

    static inline engine::Ref<TutorialController> _instance;
};

}  // namespace mx
