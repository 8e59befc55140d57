#pragma once

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/LevelDisciplineMode.h"

namespace mx {

// The trophies of one division and discipline.
struct DivisionTrophies {
    int division = 0;
    int mode = 0;
    int trophies = 0;

    LevelDisciplineMode GetMode() const { return static_cast<LevelDisciplineMode>(mode); }
};
MX_JSON_RECORD(DivisionTrophies, division, mode, trophies)

}  // namespace mx
