#pragma once

#include "engine/json/JsonRecord.h"

namespace mx {

// A trick the rider's animation started: the trick number the animator received (64 for the 360)
// and the summed frame times the trick input was held.
struct TrickEvent {
    float EventTime = 0.0f;
    int Trick = 0;
    float HoldedTime = 0.0f;

    bool operator==(const TrickEvent&) const = default;
};
MX_JSON_RECORD(TrickEvent, EventTime, Trick, HoldedTime)

}  // namespace mx
