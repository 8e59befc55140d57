#pragma once

#include <optional>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/OnlyCurrencyInResponseDTO.h"
#include "src/account/protocol/ProfileTrophies.h"

namespace mx {

// Reply of GET "/currency".
struct CurrencyGetResponseDTO {
    bool success = false;
    std::optional<OnlyCurrencyInResponseDTO> currency;
    int trophiesTotal = 0;
    std::vector<ProfileTrophies> trophies;
};
MX_JSON_RECORD(CurrencyGetResponseDTO, success, currency, trophiesTotal, trophies)

}  // namespace mx
