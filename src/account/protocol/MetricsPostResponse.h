#pragma once

#include <optional>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/MetricsEntity.h"

namespace mx {

// Reply of POST "/metrics".
struct MetricsPostResponse {
    bool success = false;
    std::optional<MetricsEntity> metrics;
};
MX_JSON_RECORD(MetricsPostResponse, success, metrics)

}  // namespace mx
