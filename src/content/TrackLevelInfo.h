#pragma once

#include <functional>
#include <optional>
#include <string>

#include "src/account/LevelDisciplineMode.h"
#include "src/content/GameLevel.h"
#include "src/content/PlayMode.h"

namespace mx {

// The race series the scene loader carries from the menu to the track scene (Loader::TrackLevelInfo):
// what is raced and how far the series has come. The loader only creates it and hands it on; the race
// rules read and advance it.
class TrackLevelInfo {
public:
    // A new series: race 1, no wins on either side. The division's sudden-death level is taken from the
    // level menus (nothing when they are not there or do not know the division).
    TrackLevelInfo(mx::PlayMode playMode, std::optional<std::string> divisionIdByDisciplines, GameLevel level,
                   bool isPractice, std::function<void()> toMenu);

    // Run instead of the normal return when the menu starts after this series; may be empty.
    std::function<void()> ToMenu;
    bool IsPractice = false;
    mx::PlayMode PlayMode = mx::PlayMode::SinglePlayer;
    std::optional<std::string> DivisionIdByDisciplines;
    GameLevel Level;
    std::optional<GameLevel> SuddenDeathLevel;
    int RacingWins = 0;
    int GhostRacingWins = 0;
    int CurrentRacing = 1;

    // The discipline of the regular level.
    LevelDisciplineMode Discipline() const { return Level.DisciplineMode(); }
};

}  // namespace mx
