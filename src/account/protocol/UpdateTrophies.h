#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// One trophy result of a currency upload; the server decides the change.
struct UpdateTrophies {
    int division = 0;    // the division key of the trophy account
    int mode = 0;        // the discipline (LevelDisciplineMode)
    std::string result;  // "win" or "lose"
    // The game's id of the result: the service counts a result sent again once (null: counted each time).
    std::optional<std::string> id;

    static constexpr const char* kWin = "win";
    static constexpr const char* kLose = "lose";
};
MX_JSON_RECORD(UpdateTrophies, division, mode, result, id)

}  // namespace mx
