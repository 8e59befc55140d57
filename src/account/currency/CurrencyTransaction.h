#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// One coins or gems change waiting for the game service's confirmation.
struct CurrencyTransaction {
    // UTC time of the change in milliseconds since 1970, as decimal text; unique within its queue.
    std::string Id;
    // The signed change.
    int Value = 0;
    // Game time (seconds) of the last hand-out for sending; not stored.
    float LastUpload = 0.0f;
    // Whether it was handed out in this run; not stored (a restart makes every transaction due).
    bool HandedOut = false;
};
MX_JSON_RECORD(CurrencyTransaction, Id, Value)

}  // namespace mx
