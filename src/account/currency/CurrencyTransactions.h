#pragma once

#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/currency/CurrencyTransaction.h"

namespace mx {

// The stored form of one transaction queue, in order of addition:
// {"Transactions":[{"Id":"1767000000000","Value":-50}]}.
struct CurrencyTransactions {
    std::vector<CurrencyTransaction> Transactions;
};
MX_JSON_RECORD(CurrencyTransactions, Transactions)

}  // namespace mx
