#pragma once

#include <cstdint>
#include <string>

namespace backend {

struct SeededPlayer {
    bool ok = false;
    std::int64_t player_id = 0;
    std::string access_token;  // a valid bearer token for the game service
    std::string error;
};

}  // namespace backend
