#pragma once

#include "engine/json/JsonRecord.h"
#include "src/levels/GameDivisionsDTO.h"

namespace mx {

// The special play modes of the levels catalogue; so far the one password-gated mode.
struct SpecialModes {
    GameDivisionsDTO Vesk;  // the divisions of PlayMode::SpecialVesk

    SpecialModes Clone() const { return *this; }
};

MX_JSON_RECORD_ANYCASE(SpecialModes, Vesk)

}  // namespace mx
