#pragma once

#include <string>

namespace mx {

// What travels with one opponent search: the prize shown and paid (twice the entry fee) and the
// query of the replay request.
struct CompetitionInfo {
    int CompetitionPrize = 0;
    std::string CompetitionRequest;
};

}  // namespace mx
