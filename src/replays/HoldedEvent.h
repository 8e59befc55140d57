#pragma once

#include "engine/json/JsonRecord.h"

namespace mx {

// An input press in a replay and how long it stayed down (seconds). AdditionalParameter is never
// set; it is written because other clients expect the key.
struct HoldedEvent {
    float EventTime = 0.0f;
    float HoldedTime = 0.0f;
    bool AdditionalParameter = false;

    bool operator==(const HoldedEvent&) const = default;
};
MX_JSON_RECORD(HoldedEvent, EventTime, HoldedTime, AdditionalParameter)

}  // namespace mx
