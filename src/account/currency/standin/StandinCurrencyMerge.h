#pragma once

#include "src/account/currency/ICurrencyMerge.h"

namespace mx::standin {

// The login sync's currency merge until the login sync exists: the service's balances are taken, a
// capacity above 0 is taken, and the trophies go to the current currency controller.
class StandinCurrencyMerge : public ICurrencyMerge {
public:
    void SyncAllCurrencies(bool& hasChanged, const OnlyCurrencyInResponseDTO& currency,
                           const std::vector<DivisionTrophies>& trophies) override;

    int merges = 0;
};

}  // namespace mx::standin
