#pragma once

#include "src/account/protocol/CurrencyType.h"
#include "src/frame/IService.h"

namespace mx {

// What the level menus need of the currency accounts: paying a price. The currency controller
// registers itself under this type in the service container; the stand-in of LevelsInstall pays
// nothing until then.
class ICurrencyAccounts : public IService {
public:
    // Whether the account holds at least count.
    virtual bool CanSpend(CurrencyType type, int count) const = 0;
    // Takes count from the account: false, with nothing taken, when it holds less (the account
    // reports its shortage itself).
    virtual bool Spend(CurrencyType type, int count) = 0;
};

}  // namespace mx
