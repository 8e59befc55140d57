/*
 * Turns one prize's settings into its final amount and display text; DrawAmount has to run before
 * Label, which prints the amount as it stands.
 */
#include "src/rewards/wheel/SpinItem.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Random.h"

namespace mx {

// A fixed prize keeps its amount. The two bounds may come in either order.
void SpinItem::DrawAmount() {
    if (!random) return;
    const int low = std::min(randomMin, randomMax);
    const int high = std::max(randomMin, randomMax);
    // Inclusive of the top; the engine's integer range excludes its upper end.
    const std::int64_t drawn =
        high == INT32_MAX ? engine::Random::Range(low, high) : engine::Random::Range(low, high + 1);
    const std::int64_t step = std::max(1, multipleOf);
    // Integer division cuts down: with steps of 10, a draw of 37 gives 30, while 7 gives 0 and is
    // then raised to 1.
    const std::int64_t cut = (drawn / step) * step;
    amount = static_cast<int>(std::clamp<std::int64_t>(cut, 1, 2147483647));
}

std::optional<std::string> SpinItem::Label() const {
    switch (itemType) {
        case ItemType::Increase:
            return "+" + std::to_string(amount);
        case ItemType::Lootbox:
            return std::string("TOOLBOX");
        case ItemType::Capacity:
            return "+" + std::to_string(amount) + " CAPACITY";
        case ItemType::Refill:
            return "+" + std::to_string(amount) + " REFILL";
        case ItemType::None:
            break;
    }
    return std::nullopt;
}

}  // namespace mx
