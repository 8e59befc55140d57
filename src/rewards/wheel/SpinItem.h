#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "src/rewards/lootbox/LootboxTypes.h"

namespace engine {
class Sprite;
}

namespace mx {

enum class ItemType { None = 0, Refill = 1, Increase = 2, Lootbox = 3, Capacity = 4 };
enum class ItemEntity { None = 0, Coins = 1, Gems = 2, Energy = 3, Fuel = 4 };

// One prize of the spin wheel, as the wheel's pools hold it.
struct SpinItem {
    mx::ItemType itemType = mx::ItemType::None;
    mx::ItemEntity ItemEntity = mx::ItemEntity::None;
    mx::LootboxType LootboxType = mx::LootboxType::None;
    std::vector<mx::LootboxContent> LootboxContent;
    float LootboxSecondsToOpen = 30.0f;
    int amount = 0;
    std::shared_ptr<engine::Sprite> icon;
    int chance = 1;
    engine::Color color = engine::Color::white();
    bool random = false;
    int randomMin = 0;
    int randomMax = 1;
    int multipleOf = 1;
    std::string ResultText;
    float ItemDegree = 0.0f;

    // Draws the amount when random: cut down to a multiple of multipleOf (at least 1), never below 1.
    void DrawAmount();
    // The sector's and the win popup's text by kind; nothing for None.
    std::optional<std::string> Label() const;
};

}  // namespace mx
