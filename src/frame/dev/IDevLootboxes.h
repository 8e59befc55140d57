#pragma once

#include "src/frame/dev/DevLootbox.h"

namespace mx {

// Where the developer panel's lootboxes go: the rewards side stores them with the player's lootboxes.
// Registered in the service container.
class IDevLootboxes {
public:
    virtual ~IDevLootboxes() = default;
    virtual void AddNewLootbox(const DevLootbox& lootbox, bool updateView) = 0;
};

}  // namespace mx
