/*
 * Holds the score and the rules of one race series. The queries derive everything from the race
 * number, the two win counters and the discipline of the regular level, so nothing about the
 * series stage is stored separately. Record a race's result first, then ask NeedSuddenDeathLevel
 * or NotLastRace, and call SetNextRacing last, because both questions are about the race just
 * ridden.
 */
#include "src/race/TrackLevelInfo.h"

#include <utility>

#include "engine/core/Debug.h"
#include "src/content/IMenuLevelsLookup.h"
#include "src/frame/AllServices.h"

namespace mx {
namespace {

constexpr const char* DebugDivisionName = "DebugDivision";

}  // namespace

TrackLevelInfo::TrackLevelInfo(mx::PlayMode playMode, std::optional<std::string> divisionIdByDisciplines,
                               GameLevel level, bool isPractice, std::function<void()> toMenu)
    : _toMenu(std::move(toMenu)),
      _isPractice(isPractice),
      _playMode(playMode),
      _divisionIdByDisciplines(std::move(divisionIdByDisciplines)),
      _level(std::move(level)) {
    // No key is a debug series: no division to look up, so no sudden-death level either.
    if (!_divisionIdByDisciplines || _divisionIdByDisciplines->empty()) return;
    IMenuLevelsLookup* levels = AllServices::Container().Single<IMenuLevelsLookup>();
    std::optional<IMenuLevelsLookup::KnownDivision> division =
        levels != nullptr ? levels->FindDivision(_playMode, *_divisionIdByDisciplines) : std::nullopt;
    // A missing lookup service ends here just like an unknown key. The key stays stored, so
    // HasDivision, not the key, tells whether a division was found.
    if (!division) {
        engine::Debug::LogWarning("Race series for the unknown division " + *_divisionIdByDisciplines +
                                  ": no sudden-death level");
        return;
    }
    _hasDivision = true;
    _suddenDeathLevel = std::move(division->suddenDeathLevel);
}

TrackLevelInfo::TrackLevelInfo(const std::string& debug) {
    if (debug != DebugDivisionName) return;
    _playMode = mx::PlayMode::Multiplayer;
    _divisionIdByDisciplines = DebugDivisionName;
    _level = GameLevel("DebugBundle", "", "DebugLevel", 1, static_cast<int>(LevelDisciplineMode::MX), 0, 0);
    _hasDivision = true;  // a bare debug division: no levels, no sudden death
}

int TrackLevelInfo::GetRegularRaceCount() const {
    return IsFmx() ? 4 : 2;
}

// True from race 3 in MX and SX and from race 5 in FMX.
bool TrackLevelInfo::IsSuddenDeath() const {
    return _currentRacing > GetRegularRaceCount();
}

// Outside FMX one player win after two races stands for 1:1, so the ghost's counter is not read.
bool TrackLevelInfo::NeedSuddenDeathLevel() const {
    if (IsFmx()) return _currentRacing == 4 && _racingWins == _ghostRacingWins;
    return _currentRacing == 2 && _racingWins == 1;
}

// Race 5 continues whatever the score, since the other FMX side still has its sudden-death turn;
// race 6 ends the series.
bool TrackLevelInfo::NotLastRace() const {
    if (IsFmx()) {
        return _currentRacing <= 3 || (_currentRacing == 4 && _racingWins == _ghostRacingWins) || _currentRacing == 5;
    }
    return _currentRacing == 1 || (_currentRacing == 2 && _racingWins == 1);
}

// Zero-based. Integer division pairs the FMX turns: races 3 and 4 both give 1, while MX race 3
// gives 2.
int TrackLevelInfo::GetReplayIndex() const {
    return IsFmx() ? (_currentRacing - 1) / 2 : _currentRacing - 1;
}

std::string TrackLevelInfo::GetCurrentLevelName() const {
    // Without a sudden-death level the deciding race falls back to the regular level's name.
    if (IsSuddenDeath() && _suddenDeathLevel) return _suddenDeathLevel->Name;
    return _level.Name;
}

std::string TrackLevelInfo::GetSuddenLevelName() const {
    return _suddenDeathLevel ? _suddenDeathLevel->Name : "";
}

void TrackLevelInfo::SetRaceResult(bool isWin) {
    if (isWin) ++_racingWins;
}

void TrackLevelInfo::SetGhostRaceResult(bool isWin) {
    if (isWin) ++_ghostRacingWins;
}

void TrackLevelInfo::SetNextRacing() {
    ++_currentRacing;
}

}  // namespace mx
