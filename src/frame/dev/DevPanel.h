#pragma once

#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "src/frame/dev/DevLootbox.h"
#include "src/frame/dev/DevPanelItem.h"

namespace mx {

// The developer panel: makes test lootboxes from its fields (type, seconds to open, number of contents,
// the first content's type and amount; later contents are random coins or gems of 50 to 999). Only
// debug configurations place it, and every use is logged.
class DevPanel : public engine::MonoBehaviour {
public:
    DevPanel() = default;
    DevPanel(const DevPanel&) = default;

    static constexpr int FieldsNeeded = 5;
    // A typo in the count field must not freeze the game making contents.
    static constexpr int MaxContents = 100;

    DevPanelItem AddLootboxItem;

    // The lootbox the fields describe now; nothing (logged) when the panel has too few fields.
    std::optional<DevLootbox> ReadLootbox() const;
    void AddLootbox();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace mx
