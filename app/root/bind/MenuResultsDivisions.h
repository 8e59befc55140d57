#pragma once

#include "src/race/results/IResultsDivisions.h"

namespace mx::root {

// The race results' divisions answered by the level menus.
class MenuResultsDivisions final : public IResultsDivisions {
public:
    std::optional<ResultsDivision> Find(PlayMode playMode, std::string_view divisionIdByDisciplines) override;
};

}  // namespace mx::root
