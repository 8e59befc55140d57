#pragma once

#include <cstddef>

namespace mx::replay_detail {

// The text std::to_chars gives a float in fixed notation (its shortest that reads back as the same
// float), found quickly for floats that have it with at most four decimals, as recorded samples
// mostly do: writes it to `out` (room for 24 characters) and returns its length, or 0 when the
// float is outside 1e-3 <= |v| < 1e6, needs more decimals or sits on a rounding boundary, and
// to_chars must be asked. The candidate texts are checked against the halfway points to the
// neighbouring floats exactly (every product is exact in a double), so the result never differs
// from to_chars's.
std::size_t ShortDecimal(float value, char* out);

}  // namespace mx::replay_detail
