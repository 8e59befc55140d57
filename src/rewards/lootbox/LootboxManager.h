#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/rewards/lootbox/LootboxIconsViewItem.h"
#include "src/rewards/lootbox/LootboxObjectHolder.h"

namespace engine {
class TextGraphic;
}

namespace mx {

class Loot_Box_FX;
class OpenLootboxPanel;

struct LootboxFxVisual {
    mx::LootboxType LootboxType = mx::LootboxType::None;
    engine::Ref<Loot_Box_FX> LootBoxFX;
};

// The menu's lootbox row: one view per stored box, the per-frame countdowns and the way to the opening
// panel. AddNewLootbox is the one way boxes are added.
class LootboxManager : public engine::MonoBehaviour {
public:
    LootboxManager() = default;
    LootboxManager(const LootboxManager&) = default;

    void Start() override;
    void Update() override;

    static void AddNewLootbox(const LootboxData& box, bool updateView);
    void RecreateLootboxesHoldersFromPrefs();
    static void UpdateLootboxInPrefs(const LootboxData& box);
    void ActivateLootboxFxByType(LootboxType type);
    void UpdateTimerTextInPopup(const std::string& text);
    void AddTestLootbox(LootboxType type, int opens, int timeToOpen);
    // The first effect entry of the type; null when the scene has none.
    const LootboxFxVisual* FxOf(LootboxType type) const;

    const std::vector<std::shared_ptr<LootboxObjectHolder>>& Holders() const { return _currentLotboxesHolders; }

    LootboxIconsHolder _icons;
    engine::Ref<LootboxIconsViewItem> ItemTemplate;
    engine::Ref<engine::TextGraphic> currentTextInPopup;
    engine::Ref<mx::OpenLootboxPanel> OpenLootboxPanel;
    std::vector<LootboxFxVisual> LottboxesFXViews;

private:
    std::vector<std::shared_ptr<LootboxObjectHolder>> _currentLotboxesHolders;
};

}  // namespace mx
