#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// Body of POST "/metrics": assignType is the operation's name, "inc", "dec" or "set".
struct MetricsRequest {
    std::string eventType;
    std::string assignType;
    int value = 0;
};
MX_JSON_RECORD(MetricsRequest, eventType, assignType, value)

}  // namespace mx
