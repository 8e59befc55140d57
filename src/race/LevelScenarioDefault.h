#pragma once
// What a race of one discipline does: how it prepares, starts, restarts and respawns, whether ghosts are
// spawned and recorded, whether the intro shows, and how the start sequence moves on each frame. The
// level manager adds one scenario to its object when it wakes and forwards every race call to it.
// What the disciplines do alike lives here; each scenario overrides only where its discipline differs.
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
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
class TrackLevelInfo;

class LevelScenarioDefault : public engine::MonoBehaviour {
public:
    LevelScenarioDefault();
    // A copy has no fade running: it starts its own.
    LevelScenarioDefault(const LevelScenarioDefault& other);

    void Init(IRaceLevel* levelManager, LevelDisciplineMode currentLevelDisciplineMode);

    virtual void Init() = 0;
    // The first spawn restarts the level.
    virtual void FirstSpawn();
    // A prepare clears the completion and the scoring, and tells the level.
    virtual void PrepareRace();
    virtual void StartRace();
    // Every discipline stops a race and takes a crash alike: the level's events, the crash scored.
    virtual void StopRace();
    virtual void PlayerCrash();
    virtual void RestartRace() = 0;
    virtual void GetInput() {}
    // A new rider where the last one fell; input comes back unless the level is complete.
    virtual void RespawnPlayer();
    virtual bool CheckSpawnGhost() { return true; }
    virtual bool CheckSkipIntro() = 0;
    virtual bool CheckStartRec() { return true; }
    // A ghost's playback ended its run (the ghost's object): the middle results are told.
    virtual void GhostFinished(engine::GameObject* ghostPlayer);
    // The next race of the series, behind the loading cover; a series that needs its sudden death has
    // its track built first.
    virtual void NextRace();
    virtual void FinishPrepareNextRace();

    // Covers the screen with the crossfade (0.3 s), runs the action, and uncovers it 0.3 s later.
    void Fade(std::function<void()> action);
    void UnFade();

    IRaceLevel* LevelManager() const { return _levelManager; }
    LevelDisciplineMode CurrentLevelDisciplineMode = LevelDisciplineMode::None;

protected:
    std::string Discipline() const;
    // The series being raced, or none in a scene loaded without one.
    static TrackLevelInfo* Series();
    static void HideLights();
    // Whether a series of this discipline may go on to a sudden death.
    virtual bool HasSuddenDeath() const { return true; }
    // The prepare's own step before the level is told (the freestyle turn clears the track).
    virtual void ClearTrackForRace() {}

    // Every spawned ghost confirms it is ready after its own random delay, as a rider at the gate would.
    void InitGhostsReadyAtRandomTime();
    engine::Routine InvokedDelayGhostsReady(engine::Ref<IsReadyToRace> ghost, float time);

    // The banner's states: shown for the text delay, then on to the ghosts' readiness.
    void StepStartBanner(InitialRaceBehaviour& start, float dt, float textDelay, float& startTextAwait,
                         const std::function<void()>& showBanner);
    // The ghosts are asked to get ready (a tutorial has none and goes straight to all ready).
    void StepCallGhostsReady(InitialRaceBehaviour& start);
    // Waits for every spawned ghost and, when it rides, the player, who is confirmed after 5 s.
    // Without a spawner the timed disciplines wait (outside a tutorial); a practice goes on.
    void StepAwaitAllReady(InitialRaceBehaviour& start, float dt, bool playerRides, bool needsSpawner);
    // The start lights once every rider is ready (the all-ready, red and green states): red for a random
    // time between the two bounds, then green and the race.
    void StepStartLights(InitialRaceBehaviour& start, float dt);
    // A restarted race's rider gets input, the intro panel shows and the start sequence enters the intro.
    void EnterIntro();
    bool FadeRunning() const { return _fade.isRunning(); }
    // Stops a fade in progress and lifts it.
    void AbortFade();

    IRaceLevel* _levelManager = nullptr;
    float _minRedAwait = 2.0f;
    float _maxRedAwait = 4.0f;
    float _redStateAwait = 0.0f;
    // How long the player has been waited for at the gate.
    float _playerAutoConfirmIsReady = 0.0f;

private:
    engine::Routine FadeRoutine(std::function<void()> action);

    engine::Coroutine _fade;
    // Each fade's number, and the last one the crossfade reported covered.
    int _fadeCount = 0;
    int _fadeCovered = 0;
};

}  // namespace mx
