#pragma once

#include "engine/json/JsonRecord.h"

namespace mx {

// Reply of POST "/transactions/currency": success true confirms every id of the batch.
struct TransactionsPostResponseDTO {
    bool success = false;
};
MX_JSON_RECORD(TransactionsPostResponseDTO, success)

}  // namespace mx
