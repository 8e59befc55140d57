#pragma once

#include <memory>

#include "src/account/economy/PlayMode.h"
#include "src/levels/LevelsPlayMode.h"
#include "src/levels/MenuLevelsDTO.h"

namespace mx {

// Builds the runtime play modes from the levels catalogue.
class DTOConverter {
public:
    DTOConverter() = delete;

    // The play mode Multiplayer (catalogue "Multiplayer") or SpecialVesk (catalogue "Special.Vesk");
    // null for a missing catalogue or any other play mode. A catalogue division holding levels of two
    // disciplines becomes two divisions, one per discipline list, with different keys.
    static std::shared_ptr<LevelsPlayMode> GetLevelsPlayMode(const MenuLevelsDTO* catalogue, PlayMode playMode);
};

}  // namespace mx
