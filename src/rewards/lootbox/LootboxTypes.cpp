/*
 * Holds the small rules of the lootbox records: enum names as text, the drawing of an amount, and
 * the opened checks that decide when a stored box is dropped.
 */
#include "src/rewards/lootbox/LootboxTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"

namespace mx {

const char* ToString(LootboxOpeningState state) {
    switch (state) {
        case LootboxOpeningState::Closed:
            return "Closed";
        case LootboxOpeningState::CountdownTimer:
            return "CountdownTimer";
        case LootboxOpeningState::AwaitOpen:
            return "AwaitOpen";
        case LootboxOpeningState::Open:
            return "Open";
    }
    return "Unknown";
}

const char* ToString(LootboxContentType type) {
    switch (type) {
        case LootboxContentType::Coins:
            return "Coins";
        case LootboxContentType::Gems:
            return "Gems";
        case LootboxContentType::None:
            return "None";
    }
    return "None";
}

void LootboxContent::SetRandomAmount() {
    // A non-zero amount counts as drawn and is kept on repeated calls. A range of 3 to 7 that
    // yields 5.8 gives 5, and a negative draw becomes 0.
    if (Amount != 0) return;
    const float drawn = engine::Random::Range(RandomRange.x, RandomRange.y);
    // A range beyond the int range (broken content) is cut to it rather than overflowing.
    const double whole = std::trunc(static_cast<double>(drawn));
    // The int maximum is exact as a double; as a float it would round up to 2147483648, which an
    // int cannot hold.
    Amount = static_cast<int>(std::clamp(whole, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

bool LootboxData::AllOpened() const {
    return std::all_of(LootboxContent.begin(), LootboxContent.end(), [](const auto& c) { return c.Opened; });
}

int LootboxData::CountClosedContent() const {
    return static_cast<int>(
        std::count_if(LootboxContent.begin(), LootboxContent.end(), [](const auto& c) { return !c.Opened; }));
}

}  // namespace mx
