#pragma once

#include "engine/json/JsonRecord.h"
#include "src/replays/HeadLookState.h"

namespace mx {

// A change of the rider's head-look state; the state is written as its integer.
struct HeadLookStateEvent {
    float EventTime = 0.0f;
    HeadLookState State = HeadLookState::LookForwardIdle;

    bool operator==(const HeadLookStateEvent&) const = default;
};
MX_JSON_RECORD(HeadLookStateEvent, EventTime, State)

}  // namespace mx
