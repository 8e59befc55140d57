#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"

namespace mx {

// One player of a game-service profile; the login sync reads the nickname of the first.
struct Player {
    int trophiesTotal = 0;
    int id = 0;
    std::optional<std::string> nickname;
    engine::json::Json country;  // any JSON value
    engine::json::Json city;     // any JSON value
    std::vector<engine::json::Json> trophies;
};
MX_JSON_RECORD(Player, trophiesTotal, id, nickname, country, city, trophies)

}  // namespace mx
