#pragma once

#include <cstdint>
#include <optional>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/CurrencyType.h"

namespace mx {

// Reply of GET "/currency/flush": the refill start of fuel and energy (milliseconds since 1970 UTC),
// no value when none runs.
struct CurrencyFlush {
    bool success = false;
    std::optional<std::int64_t> fuel;
    std::optional<std::int64_t> energy;

    // energy for Energy, fuel for every other type.
    std::optional<std::int64_t> GetByType(CurrencyType type) const {
        return type == CurrencyType::Energy ? energy : fuel;
    }
};
MX_JSON_RECORD(CurrencyFlush, success, fuel, energy)

}  // namespace mx
