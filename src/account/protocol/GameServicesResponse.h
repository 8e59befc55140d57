#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/Service.h"

namespace mx {

// Reply of GET "/gs/list".
struct GameServicesResponse {
    bool success = false;
    std::vector<Service> services;

    // The clientListenerUrl of the first entry, in list order, whose gameId equals the game id exactly
    // (letter case included); nothing when no entry matches or that first match has no address (a
    // later match is not looked at).
    std::optional<std::string> GameServiceUrl(std::string_view gameId) const {
        for (const Service& service : services) {
            if (!service.gameId || *service.gameId != gameId) continue;
            if (!service.clientListenerUrl || service.clientListenerUrl->empty()) return std::nullopt;
            return service.clientListenerUrl;
        }
        return std::nullopt;
    }
};
MX_JSON_RECORD(GameServicesResponse, success, services)

}  // namespace mx
