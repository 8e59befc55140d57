#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/rewards/wheel/SpinItem.h"

namespace mx {

// One prize of the wheel's content table.
struct SpinPrizeRecord {
    mx::ItemType itemType = mx::ItemType::None;
    mx::ItemEntity ItemEntity = mx::ItemEntity::None;
    mx::LootboxType LootboxType = mx::LootboxType::None;
    std::vector<mx::LootboxContent> LootboxContent;
    float LootboxSecondsToOpen = 30.0f;
    int amount = 0;
    int chance = 1;
    std::string color = "FFFFFF";
    bool random = false;
    int randomMin = 0;
    int randomMax = 1;
    int multipleOf = 1;

    SpinItem ToItem() const;
};

// The wheel's five prize pools and its turning, the content resource "Rewards/SpinWheelPrizes".
struct SpinPrizeTable {
    static constexpr const char* Asset = "Rewards/SpinWheelPrizes";

    std::vector<SpinPrizeRecord> Refill;
    std::vector<SpinPrizeRecord> Gems;
    std::vector<SpinPrizeRecord> Coins;
    std::vector<SpinPrizeRecord> Med;
    std::vector<SpinPrizeRecord> High;
    int spinRounds = 7;
    float SpinSpeed = 400.0f;
    float MinSpinSpeed = 40.0f;

    // The shipped table; nothing (logged) when it is missing or unreadable.
    static std::optional<SpinPrizeTable> LoadShipped();
};

MX_JSON_RECORD(SpinPrizeRecord, itemType, ItemEntity, LootboxType, LootboxContent, LootboxSecondsToOpen, amount, chance,
               color, random, randomMin, randomMax, multipleOf)
MX_JSON_RECORD(SpinPrizeTable, Refill, Gems, Coins, Med, High, spinRounds, SpinSpeed, MinSpinSpeed)

}  // namespace mx
