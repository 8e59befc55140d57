/*
 * Returns the statistics records as a list; the login sync checks only success to confirm its
 * first upload.
 */
#pragma once

#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/PlayerStatsResponseDTO.h"

namespace mx {

// Reply of POST "/stats".
struct StatsPostResponseDTO {
    bool success = false;
    std::vector<PlayerStatsResponseDTO> updated;
};
MX_JSON_RECORD(StatsPostResponseDTO, success, updated)

}  // namespace mx
