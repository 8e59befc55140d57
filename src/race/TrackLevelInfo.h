#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/content/GameLevel.h"
#include "src/account/economy/PlayMode.h"

namespace mx {

// The current race series (Loader::TrackLevelInfo): what is raced and how far the series has come,
// with the series rules. The scene loader carries it to the track scene through a forward-declared
// pointer; every race component there reads it.
//
// MX and SX: races 1 and 2 on the regular level; at 1:1 race 3 is the sudden death. FMX: a race is
// one side's turn and two make a round; rounds 1 and 2 are races 1 to 4, and on equal wins races 5 and
// 6 are the sudden death. Values only move forward.
class TrackLevelInfo {
public:
    // A new series at race 1 without wins. The division is looked up in the level menus (IMenuLevelsLookup); a series
    // without a division key (the debug loads), or whose key the menus do not know, has no division
    // and therefore no sudden-death level.
    TrackLevelInfo(mx::PlayMode playMode, std::optional<std::string> divisionIdByDisciplines, GameLevel level,
                   bool isPractice, std::function<void()> toMenu);
    // A test series: only "DebugDivision" builds one (an MX debug level in a bare debug division);
    // any other text leaves a series at race 1 with nothing to race.
    explicit TrackLevelInfo(const std::string& debug);

    // Run by the head-to-head entry when the menu starts after this series; may be empty.
    const std::function<void()>& ToMenu() const { return _toMenu; }
    bool IsPractice() const { return _isPractice; }
    mx::PlayMode PlayMode() const { return _playMode; }
    const std::optional<std::string>& DivisionIdByDisciplines() const { return _divisionIdByDisciplines; }
    // False when the series has no division.
    bool HasDivision() const { return _hasDivision; }
    const GameLevel& Level() const { return _level; }
    const std::optional<GameLevel>& SuddenDeathLevel() const { return _suddenDeathLevel; }
    int RacingWins() const { return _racingWins; }
    void set_RacingWins(int value) { _racingWins = value; }
    int GhostRacingWins() const { return _ghostRacingWins; }
    void set_GhostRacingWins(int value) { _ghostRacingWins = value; }
    int CurrentRacing() const { return _currentRacing; }
    void set_CurrentRacing(int value) { _currentRacing = value; }

    // The discipline of the regular level.
    LevelDisciplineMode Discipline() const { return _level.DisciplineMode(); }

    int GetRegularRaceCount() const;
    bool IsSuddenDeath() const;
    // After the last regular race, with the series level: the sudden-death level must be built.
    bool NeedSuddenDeathLevel() const;
    // False once the series is decided: the results settle it.
    bool NotLastRace() const;
    // The opponent's replay of the current race; FMX turns of one round share one.
    int GetReplayIndex() const;
    // The track id of the current race.
    std::string GetCurrentLevelName() const;
    std::string GetSuddenLevelName() const;
    void SetRaceResult(bool isWin);
    void SetGhostRaceResult(bool isWin);
    void SetNextRacing();

private:
    bool IsFmx() const { return Discipline() == LevelDisciplineMode::FMX; }

    std::function<void()> _toMenu;
    bool _isPractice = false;
    mx::PlayMode _playMode = mx::PlayMode::SinglePlayer;
    std::optional<std::string> _divisionIdByDisciplines;
    bool _hasDivision = false;
    GameLevel _level;
    std::optional<GameLevel> _suddenDeathLevel;
    int _racingWins = 0;
    int _ghostRacingWins = 0;
    int _currentRacing = 1;
};

}  // namespace mx
