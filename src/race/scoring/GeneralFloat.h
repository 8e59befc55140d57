#pragma once
// A float written the way the game's texts show one by default: up to seven significant digits,
// no trailing zeros ("1.2", "2.5", "3"), and always with a dot.
#include <string>

namespace mx {

std::string GeneralFloat(float value);

}  // namespace mx
