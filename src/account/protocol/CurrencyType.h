#pragma once

namespace mx {

// The currency accounts.
enum class CurrencyType { Coins = 0, Gems = 1, Fuel = 2, Energy = 3 };

}  // namespace mx
