#pragma once

#include <optional>
#include <string_view>

#include "src/content/IMenuLevelsLookup.h"

namespace mx::root {

// The scene loader's and race series' look-ups answered by the level menus (created on first use).
class MenuLevelsLookup final : public IMenuLevelsLookup {
public:
    std::optional<GameLevel> FindFirstLevel(PlayMode playMode, std::string_view divisionIdByDisciplines) override;
    std::optional<KnownDivision> FindDivision(PlayMode playMode, std::string_view divisionIdByDisciplines) override;
};

}  // namespace mx::root
