#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// One trophy result of a currency upload; the server decides the change.
struct UpdateTrophies {
    int division = 0;    // the division key of the trophy account
    int mode = 0;        // the discipline (LevelDisciplineMode)
    std::string result;  // "win" or "lose"

    static constexpr const char* kWin = "win";
    static constexpr const char* kLose = "lose";
};
MX_JSON_RECORD(UpdateTrophies, division, mode, result)

}  // namespace mx
