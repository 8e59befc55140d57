#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// One pending coins or gems change: id is the change's UTC time in milliseconds as decimal text.
struct CurrencyTransactionDTO {
    std::string id;
    int count = 0;  // the signed change
};
MX_JSON_RECORD(CurrencyTransactionDTO, id, count)

}  // namespace mx
