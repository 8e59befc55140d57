#pragma once

#include <cstdint>
#include <string_view>

#include "engine/json/JsonRecord.h"

namespace mx {

// Reply of GET "/status".
struct ServerStatusResponse {
    bool success = false;
    bool running = false;

    enum class State { Running, Down, Unchanged };

    // The one endpoint judged by its status: 200 with running true runs; 200 with running false, 500
    // and 503 (whatever the text) are down; a 200 whose text is no status record and any other status,
    // a transfer failure (0) included, change nothing.
    static State Judge(std::int64_t responseCode, std::string_view text);
};
MX_JSON_RECORD(ServerStatusResponse, success, running)

}  // namespace mx
