#pragma once
// The division number the game service files a run under: the Id at the end of the series' division
// key (the disciplines, "_", then the Id: "0_1" is division 1). 0 for a series without a key or with
// one that does not end in a number.
#include <string_view>

namespace mx {

class TrackLevelInfo;

class ReplayDivision {
public:
    static int Of(const TrackLevelInfo& series);
    static int FromKey(std::string_view divisionIdByDisciplines);
};

}  // namespace mx
