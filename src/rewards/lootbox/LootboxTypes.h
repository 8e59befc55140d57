#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace mx {

enum class LootboxOpeningState { Closed = 0, CountdownTimer = 1, AwaitOpen = 2, Open = 3 };
enum class LootboxType { None = 0, Bronze = 1, Silver = 2, Gold = 3 };
enum class LootboxContentType { None = 0, Coins = 1, Gems = 2 };

const char* ToString(LootboxOpeningState state);
const char* ToString(LootboxContentType type);

// The range an undrawn amount is drawn from.
struct LootboxRange {
    float x = 0.0f;
    float y = 0.0f;
};

// One coin or gem content of a lootbox.
struct LootboxContent {
    mx::LootboxContentType LootboxContentType = mx::LootboxContentType::None;
    int Amount = 0;  // 0: drawn from RandomRange
    bool Opened = false;
    LootboxRange RandomRange;

    // Draws the amount when it is 0: the whole part of a uniform value of the range, both ends included.
    void SetRandomAmount();
};

// An owned lootbox as the stored list "CurrentLootboxes" holds it.
struct LootboxData {
    std::string UniqueId;
    LootboxOpeningState CurrentOpeningState = LootboxOpeningState::Closed;
    LootboxType CurrenType = LootboxType::None;
    std::vector<mx::LootboxContent> LootboxContent;
    std::int64_t WhenReadyToOpen = -1;  // ms since 1970 UTC; negative: not started
    int SecondsToOpen = 0;

    // Every content is opened (true for a box without contents).
    bool AllOpened() const;
    int CountClosedContent() const;
};

MX_JSON_RECORD(LootboxRange, x, y)
MX_JSON_RECORD(LootboxContent, LootboxContentType, Amount, Opened, RandomRange)
MX_JSON_RECORD(LootboxData, UniqueId, CurrentOpeningState, CurrenType, LootboxContent, WhenReadyToOpen, SecondsToOpen)

}  // namespace mx
