#pragma once

#include <optional>
#include <string_view>

#include "src/content/GameLevel.h"
#include "src/account/economy/PlayMode.h"
#include "src/frame/IService.h"

namespace mx {

// What the scene loader and the race series need of the level menus, which are above them: a division
// found by play mode and division id, and its first and sudden-death levels. The composition root registers the
// level menus' answers under this type in the service container.
class IMenuLevelsLookup : public IService {
public:
    // The first level of the division, nothing for an unknown division or play mode.
    virtual std::optional<GameLevel> FindFirstLevel(PlayMode playMode, std::string_view divisionIdByDisciplines) = 0;
    // What a race series keeps of a known division.
    struct KnownDivision {
        std::optional<GameLevel> suddenDeathLevel;  // nothing when the division has none
    };
    // The division, nothing for an unknown division or play mode.
    virtual std::optional<KnownDivision> FindDivision(PlayMode playMode, std::string_view divisionIdByDisciplines) = 0;
};

}  // namespace mx
