#pragma once

namespace mx {

// How a practice run is ridden; stored and compared as its number.
enum class PracticeType { None = 0, NoGhost = 1, BestBike = 2, BestEver = 3 };

}  // namespace mx
