#pragma once
// The scenario of the freestyle discipline: an FMX run is judged, not timed. The player and the
// opponent's ghost ride alone by turns, each for a 90 s countdown; every race of the series is one
// turn, two make a round. The turn is drawn at the first race and again at the sudden death (race 5),
// where the rider of the turn also chooses a ramp. Only the rider of the turn is spawned, only the
// player's turn is recorded; a turn ends at the finish, when the ghost's run ends or when time is up.
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "src/race/LevelScenarioDefault.h"
#include "src/race/results/IFmxTurn.h"

namespace mx {

class GameTimer;
class InitialRaceBehaviour;
class IsReadyToRace;
class TrackLevelInfo;

class LevelScenarioFMX : public LevelScenarioDefault, public IFmxTurn {
public:
    LevelScenarioFMX();
    LevelScenarioFMX(const LevelScenarioFMX& other);

    // The rules of the turns, by race number of the series (from 1).
    // Races 1 and 5 draw who rides first.
    static bool DrawsTurn(int race) { return race == 1 || race == 5; }
    // The sudden death's first race asks for the ramp.
    static bool ChoosesPath(int race) { return race == 5; }
    // A drawn value in 0..1 above one half gives the player the turn; the debug switch always does.
    static bool DrawnPlayerTurn(float value, bool debugFmx) { return debugFmx || value > 0.5f; }
    // The turn panel stays this long before the turn starts.
    static float TurnPanelSeconds(bool playerTurn) { return playerTurn ? 4.5f : 4.0f; }
    // The intro plays in races 1, 2, 5 and 6.
    static bool SkipsIntro(int race) { return race == 3 || race == 4 || race > 6; }
    static constexpr float kTurnSpinSeconds = 3.0f;
    static constexpr float kMinGhostPathSeconds = 3.0f;
    static constexpr float kMaxGhostPathSeconds = 7.0f;

    using LevelScenarioDefault::Init;
    void Init() override;
    void FirstSpawn() override;
    void RestartRace() override;
    bool CheckSpawnGhost() override { return !_playerTurn; }
    bool CheckSkipIntro() override;
    bool CheckStartRec() override { return _playerTurn; }
    void GhostFinished(engine::GameObject* ghostPlayer) override;

    // True while the player rides this race, false in the ghost's turn.
    bool PlayerTurn() const { return _playerTurn; }
    // The results read whose run just finished.
    bool IsPlayerTurn() const override { return _playerTurn; }

    // Starts the turn: spawns the player in the player's turn and enters the intro.
    void RestartRaceFMX();
    void ChangeTurn() { _playerTurn = !_playerTurn; }
    void FinishPrepareNextRace() override;
    void TurnSelected();
    void GhostSelectedPath();
    void OnPathSelected();
    void OnIntroSkipped();
    void ShowLevelInfoView();

    float _countdown = 90.0f;
    bool _playerTurn = false;
    float _startTextAwait = 3.5f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void ClearTrackForRace() override;

private:
    int RaceNumber() const;
    // The scene's start sequence, clock and ramp choice come up after the level manager that adds this
    // scenario: each is listened to once it exists.
    void Listen();
    void Unlisten();
    void OnTimeUp();
    void StartFinishStep();
    engine::Ref<InitialRaceBehaviour> _start;
    engine::Ref<GameTimer> _clock;
    bool _pathListened = false;
};

}  // namespace mx
