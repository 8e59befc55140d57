#pragma once

#include <optional>
#include <string_view>

#include "src/content/GameLevel.h"
#include "src/content/PlayMode.h"
#include "src/frame/IService.h"

namespace mx {

// What the scene loader and the race series need of the level menus before the levels code exists:
// the levels of a division found by play mode and division id. The level menus register themselves
// under this type in the service container; while nothing is registered every lookup finds nothing.
class IMenuLevelsLookup : public IService {
public:
    // The first level of the division, nothing for an unknown division or play mode.
    virtual std::optional<GameLevel> FindFirstLevel(PlayMode playMode, std::string_view divisionIdByDisciplines) = 0;
    // The division's sudden-death level, nothing when it has none or is unknown.
    virtual std::optional<GameLevel> FindSuddenDeathLevel(PlayMode playMode,
                                                          std::string_view divisionIdByDisciplines) = 0;
};

}  // namespace mx
