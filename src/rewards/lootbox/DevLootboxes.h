#pragma once

#include "src/frame/dev/IDevLootboxes.h"

namespace mx {

// The developer panel's lootboxes join the player's stored lootboxes.
class DevLootboxes final : public IDevLootboxes {
public:
    void AddNewLootbox(const DevLootbox& lootbox, bool updateView) override;
};

}  // namespace mx
