/*
 * Wraps one optional statistics record, so a reply without statistics differs from one whose
 * counts are 0.
 */
#pragma once

#include <optional>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/PlayerStatsResponseDTO.h"

namespace mx {

// Reply of GET "/stats".
struct StatsGetResponseDTO {
    bool success = false;
    std::optional<PlayerStatsResponseDTO> stats;
};
MX_JSON_RECORD(StatsGetResponseDTO, success, stats)

}  // namespace mx
