#pragma once

#include <vector>

#include "src/account/protocol/DivisionTrophies.h"
#include "src/account/protocol/OnlyCurrencyInResponseDTO.h"

namespace mx {

// The login sync's merge of the service's balances, capacities and trophies into the local accounts.
// hasChanged is raised when a merged value differs in a way that needs a menu rebuild. Registered in the
// service container by the login sync; the currency uploads use it for the forced sync.
class ICurrencyMerge {
public:
    virtual ~ICurrencyMerge() = default;
    virtual void SyncAllCurrencies(bool& hasChanged, const OnlyCurrencyInResponseDTO& currency,
                                   const std::vector<DivisionTrophies>& trophies) = 0;
};

}  // namespace mx
