#pragma once
// The manager of a track scene: chooses the race scenario of the discipline, spawns and respawns the
// player's rider on the applied bike and wires it to the scoring, raises the race events, runs the
// finish step (once per race) and stores the scene's last and best results. Every race call goes on to
// the scenario. Switched off (isDisabled) in the tutorial scene, whose own flow plays this part.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/race/scoring/targets/LevelTargetsController.h"
#include "src/levels/PlayerSpawn.h"
#include "src/levels/track/ILevelBuildReceiver.h"
#include "src/race/IRaceLevel.h"
#include "src/race/LevelScenarioDefault.h"
#include "src/race/scoring/IScoreLevelHost.h"
#include "src/race/scoring/ScoreController.h"
#include "src/riding/CoreMX.h"

namespace engine {
class Transform;
}

namespace mx {

class GameTimer;
class IRespawnHost;

class LevelManager : public engine::MonoBehaviour,
                     public IRaceLevel,
                     public IScoreLevelHost,
                     public ILevelBuildReceiver {
public:
    LevelManager();
    LevelManager(const LevelManager& other);
    ~LevelManager() override;

    // The registered one, else the first in the scene (kept); null when there is none.
    static LevelManager* Instance();

    LevelScenarioDefault* LevelScenario() const { return _levelScenario.Get(); }

    // ---- IRaceLevel ----
    engine::Event<>& OnPrepareRace() override { return OnPrepareRace_; }
    engine::Event<>& OnRaceStarted() override { return OnRaceStarted_; }
    engine::Event<>& OnRaceFinished() override { return OnRaceFinished_; }
    engine::Event<>& OnRaceStopped() override { return OnRaceStopped_; }
    engine::Event<>& OnRaceRestarted() override { return OnRaceRestarted_; }
    engine::Event<>& OnInstantiatePlayer() override { return OnInstantiatePlayer_; }
    engine::Event<>& OnPlayerCrash() override { return OnPlayerCrash_; }
    LevelDisciplineMode CurrentLevelDisciplineMode() const override { return _discipline; }
    bool IsDisabled() const override { return isDisabled; }
    engine::GameObject* PlayerInstance() const override { return _player.rider.Get(); }
    // The spawned rider's visual model and its assembly; null without a rider.
    engine::GameObject* PlayerVisual() const { return _player.visual.Get(); }
    IInstanceCore* PlayerCore() const override { return _player.core.Get(); }
    bool IsLevelComplete() const override { return isLevelComplete; }
    void set_IsLevelComplete(bool complete) override { isLevelComplete = complete; }
    bool HasRespawn() const override { return _hasRespawn; }
    void set_HasRespawn(bool respawn) override { _hasRespawn = respawn; }
    ScoreController* GetScoreController() override;
    void PrepareRace() override;
    void StartRace() override;
    void StopRace() override;
    void Restart() override;
    void InstantiatePlayer() override;
    void DestroyPlayer() override;
    engine::Routine EndPointRiched() override;

    // ---- IScoreLevelHost ----
    ILevelTargetsPass* LevelTargets() override { return &levelTargets; }
    void AddInstantiatePlayerListener(std::function<void(IInstanceCore*)> listener) override;

    // ---- the rest of the race flow ----
    // ---- ILevelBuildReceiver: the track builder's call once the track stands ----
    void OnLevelBuildComlete() override;
    void NextRace() override;
    void PlayerCrash();
    // The crash controller's call after its respawn delay.
    void RespawnPlayer();
    bool CheckSpawnGhost();
    // Scales the spawned vehicle to the bike's tuning masses ("Mass", "MassRider"; 100 when missing).
    void SetupMouldset(const std::string& bikeId);
    bool CheckTimeUp() const;
    void CalculateResults();
    void LoadMenuScene();
    // Raised when a level goes back to the menu (the head-to-head entry then reopens the player's place).
    static inline engine::Event<> OnQuitToMenu;
    void LinkUIButton();
    static void AddOneClickListener(engine::Transform* button, std::function<void()> action);

    // ---- fields ----
    engine::Ref<engine::GameObject> PlayerMouldset;  // where the rider spawns; hidden when the manager wakes
    engine::Event<> OnRaceStarted_, OnRaceStopped_, OnRaceRestarted_, OnRaceFinished_, OnInstantiatePlayer_,
        OnPlayerCrash_, OnPrepareRace_;
    bool isLevelComplete = false;
    bool isStartSpawn = true;
    engine::Ref<engine::Text> CountDownText;
    bool isDisabled = false;
    LevelTargetsController levelTargets;  // the scene's trick targets; none unless the scene adds them
    engine::Event<> OnNewLevelBestScore, OnNewLevelBestTime, OnNewLevelBestTricksCount;

    void Awake() override;
    void OnDestroy() override;

private:
    void InitLevelModes();
    void OffsetFmxPlayer();
    engine::Routine FirstStart();
    GameTimer* Clock() const;

    PlayerSpawn::Spawned _player;
    engine::Ref<LevelScenarioDefault> _levelScenario;
    engine::Ref<ScoreController> _scoreController;
    LevelDisciplineMode _discipline = LevelDisciplineMode::None;
    bool _hasRespawn = false;
    std::vector<std::function<void(IInstanceCore*)>> _spawnListeners;
    std::shared_ptr<IRespawnHost> _respawnHost;

    static inline engine::Ref<LevelManager> _instance;
};

}  // namespace mx
