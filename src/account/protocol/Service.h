#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// One entry of the service list; the client reads gameId and clientListenerUrl.
struct Service {
    std::optional<std::string> appId;
    std::optional<std::string> gameId;
    std::optional<std::string> authListenerUrl;
    std::optional<std::string> clientListenerUrl;
};
MX_JSON_RECORD(Service, appId, gameId, authListenerUrl, clientListenerUrl)

}  // namespace mx
