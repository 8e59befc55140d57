#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "src/rewards/lootbox/LootboxTypes.h"

namespace mx {

class LootboxIconsViewItem;
class LootboxManager;

// One lootbox of the menu row: its stored record, its view and the end of its countdown.
class LootboxObjectHolder {
public:
    void Initialize(LootboxManager* manager);
    // Each frame: a running countdown's text, and the end of it.
    void ProcessLootbox();
    void OnItemClick();
    void OnConfirmStartTimerFromPopupCallback();
    // Marks the next closed content opened, stores the box and rebuilds the views; nothing when all are
    // open.
    std::optional<LootboxContent> OnOpenLootboxTap();
    int CountClosedContent() const { return LootboxData.CountClosedContent(); }
    void ClearHoldedData();

    engine::Ref<LootboxManager> Manager;
    mx::LootboxData LootboxData;
    engine::Ref<LootboxIconsViewItem> ViewItems;
    std::optional<std::int64_t> WhenReadyToOpenDT;  // ms since 1970 UTC

private:
    void SetState(LootboxOpeningState state);
};

}  // namespace mx
