#pragma once

#include "engine/json/JsonRecord.h"
#include "src/replays/LeanStates.h"

namespace mx {

// A change of the rider's lean state; the state is written as its integer.
struct LeanEvent {
    float EventTime = 0.0f;
    LeanStates State = LeanStates::Idle;

    bool operator==(const LeanEvent&) const = default;
};
MX_JSON_RECORD(LeanEvent, EventTime, State)

}  // namespace mx
