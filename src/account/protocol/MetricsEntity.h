/*
 * Holds one metric with its value and profile id, as returned inside MetricsPostResponse.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

struct MetricsEntity {
    std::optional<std::string> eventType;
    int value = 0;
    int profileId = 0;
};
MX_JSON_RECORD(MetricsEntity, eventType, value, profileId)

}  // namespace mx
