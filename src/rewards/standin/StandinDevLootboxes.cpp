/*
 * Logs and counts a lootbox from the developer panel without keeping it; the view update flag has
 * no effect.
 */
#include "src/rewards/standin/StandinDevLootboxes.h"

#include <string>

#include "engine/core/Debug.h"

namespace mx::standin {

void StandinDevLootboxes::AddNewLootbox(const DevLootbox& lootbox, bool) {
    ++added;
    engine::Debug::Log("Lootboxes: no lootbox store yet; the developer panel's lootbox of type " +
                       std::to_string(lootbox.CurrenType) + " is dropped");
}

}  // namespace mx::standin
