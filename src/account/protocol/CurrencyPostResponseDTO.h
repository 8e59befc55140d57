#pragma once

#include <optional>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/DivisionTrophies.h"
#include "src/account/protocol/OnlyCurrencyInResponseDTO.h"

namespace mx {

// Reply of POST "/currency".
struct CurrencyPostResponseDTO {
    bool success = false;
    std::optional<OnlyCurrencyInResponseDTO> currency;
    int trophiesTotal = 0;
    std::vector<DivisionTrophies> trophies;
};
MX_JSON_RECORD(CurrencyPostResponseDTO, success, currency, trophiesTotal, trophies)

}  // namespace mx
