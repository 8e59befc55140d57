#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/rewards/lootbox/LootboxTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class TextGraphic;
}  // namespace engine

namespace mx {

struct LootboxIcons {
    std::shared_ptr<engine::Sprite> BackSprite;
    std::shared_ptr<engine::Sprite> FilledTimerSprite;
};

struct LootboxIconsHolder {
    LootboxIcons BronzeLootbox;
    LootboxIcons SilverLootbox;
    LootboxIcons GoldLootbox;
    const LootboxIcons& GetIconsByType(LootboxType type) const;
};

// One lootbox's view in the menu row: its icons, the state's marks and the countdown text.
class LootboxIconsViewItem : public engine::MonoBehaviour {
public:
    LootboxIconsViewItem() = default;
    LootboxIconsViewItem(const LootboxIconsViewItem&) = default;

    void AssingIcons(const LootboxIcons& icons);
    void InitializeState(LootboxOpeningState state);
    // The countdown to the end (ms since 1970) as "hh:mm:ss" of the day's hours; set only when a shown
    // component changes.
    void UpdateTimerText(std::optional<std::int64_t> end);

    // The countdown text for the remaining milliseconds.
    static std::string FormatRemaining(std::int64_t remainingMs);

    engine::Ref<engine::Image> BgIcon;
    engine::Ref<engine::Image> FillTimerIcon;
    engine::Ref<engine::GameObject> TapToOpenTopText;
    engine::Ref<engine::GameObject> OpenPseudoButton;
    engine::Ref<engine::GameObject> TimerView;
    engine::Ref<engine::TextGraphic> TimerText;
    engine::Ref<engine::Button> ItemButton;
    std::function<void(const std::string&)> timerUpdatedCallback;

private:
    std::int64_t _latestSetted = 0;
};

}  // namespace mx
