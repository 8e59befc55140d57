/*
 * Pairs a player's trophies per division with a total; the total is a separate field, not computed
 * from the list.
 */
#pragma once

#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/DivisionTrophies.h"

namespace mx {

struct ProfileTrophies {
    int playerId = 0;
    std::vector<DivisionTrophies> trophies;
    int trophiesTotal = 0;
};
MX_JSON_RECORD(ProfileTrophies, playerId, trophies, trophiesTotal)

}  // namespace mx
