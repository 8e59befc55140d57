#pragma once

#include <optional>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/CurrencyTransactionDTO.h"

namespace mx {

// Body of POST "/transactions/currency": a list with no pending change is null; fuel and energy are
// always null.
struct PostCurrenciesTransactionsDTO {
    std::optional<std::vector<CurrencyTransactionDTO>> coins;
    std::optional<std::vector<CurrencyTransactionDTO>> gems;
    std::optional<std::vector<CurrencyTransactionDTO>> fuel;
    std::optional<std::vector<CurrencyTransactionDTO>> energy;
};
MX_JSON_RECORD(PostCurrenciesTransactionsDTO, coins, gems, fuel, energy)

}  // namespace mx
