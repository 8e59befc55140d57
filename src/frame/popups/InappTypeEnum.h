#pragma once

namespace mx {

// The currency shop's tabs; the value is the option the shop popup is opened with.
enum class InappTypeEnum {
    Coins = 1,
    Gems = 2,
    Fuel = 3,
    Energy = 4,
};

}  // namespace mx
