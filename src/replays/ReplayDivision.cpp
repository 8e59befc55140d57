/*
 * Reads a series' division number from the text after the last underscore of its key.
 */
#include "src/replays/ReplayDivision.h"

#include <charconv>

#include "src/race/TrackLevelInfo.h"

namespace mx {

int ReplayDivision::Of(const TrackLevelInfo& series) {
    const auto& key = series.DivisionIdByDisciplines();
    return key ? FromKey(*key) : 0;
}

int ReplayDivision::FromKey(std::string_view key) {
    const auto cut = key.rfind('_');
    const std::string_view id = cut == std::string_view::npos ? key : key.substr(cut + 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole tail must be a non-negative int: "0_2_12" gives 12, while "0_", "0_1a" and an
    // overflowing number give 0.
    if (ec != std::errc() || end != id.data() + id.size() || value < 0) return 0;
    return value;
}

}  // namespace mx
