/*
 * Copies a developer panel box into the stored record type and adds it the way other boxes are
 * added.
 */
#include "src/rewards/lootbox/DevLootboxes.h"

#include "src/rewards/lootbox/LootboxManager.h"

namespace mx {

void DevLootboxes::AddNewLootbox(const DevLootbox& lootbox, bool updateView) {
    // Fields not set here keep their defaults, so the box starts Closed with no end time.
    LootboxData box;
    box.CurrenType = static_cast<LootboxType>(lootbox.CurrenType);
    box.SecondsToOpen = lootbox.SecondsToOpen;
    for (const DevLootbox::Content& c : lootbox.LootboxContent) {
        box.LootboxContent.push_back({static_cast<LootboxContentType>(c.LootboxContentType), c.Amount, c.Opened, {}});
    }
    LootboxManager::AddNewLootbox(box, updateView);
}

}  // namespace mx
