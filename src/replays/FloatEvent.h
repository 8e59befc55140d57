#pragma once

#include "engine/json/JsonRecord.h"

namespace mx {

// A timed value in a replay: a scrub slider value, a crash (value 0), a scrub/whip switch state.
// EventTime is seconds since the record was made.
struct FloatEvent {
    float EventTime = 0.0f;
    float Value = 0.0f;

    FloatEvent() = default;
    FloatEvent(float eventTime, float value) : EventTime(eventTime), Value(value) {}

    bool operator==(const FloatEvent&) const = default;
};
MX_JSON_RECORD(FloatEvent, EventTime, Value)

}  // namespace mx
