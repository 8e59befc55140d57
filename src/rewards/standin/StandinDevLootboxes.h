#pragma once

#include "src/frame/dev/IDevLootboxes.h"

namespace mx::standin {

// The lootbox store until the lootboxes come: the developer panel's lootbox is logged and dropped.
class StandinDevLootboxes : public IDevLootboxes {
public:
    void AddNewLootbox(const DevLootbox& lootbox, bool updateView) override;

    int added = 0;
};

}  // namespace mx::standin
