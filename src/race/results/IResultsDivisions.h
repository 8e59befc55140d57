#pragma once

#include <optional>
#include <string_view>

#include "src/account/economy/PlayMode.h"
#include "src/frame/IService.h"
#include "src/race/results/ResultsDivision.h"

namespace mx {

// The division of a series as the level menus know it, for the results; registered by the composition
// root. Nothing for an unknown play mode or division, or a division without economy record.
class IResultsDivisions : public IService {
public:
    virtual std::optional<ResultsDivision> Find(PlayMode playMode, std::string_view divisionIdByDisciplines) = 0;
};

}  // namespace mx
