#pragma once

#include "src/account/protocol/CurrencyType.h"
#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/frame/IService.h"

namespace mx {

// What the level menus need of the currency accounts: paying a price, reading the trophies. The currency controller
// registers itself under this type in the service container; the stand-in of LevelsInstall pays
// nothing until then.
class ICurrencyAccounts : public IService {
public:
    // Whether the account holds at least count.
    virtual bool CanSpend(CurrencyType type, int count) const = 0;
    // Takes count from the account: false, with nothing taken, when it holds less (the account
    // reports its shortage itself).
    virtual bool Spend(CurrencyType type, int count) = 0;
    // The player's trophies over every division account of the discipline's trophy set (FMX, SX, MX for
    // every other discipline); 0 without accounts.
    virtual int TrophiesSum(LevelDisciplineMode discipline) = 0;
    // The trophies of the division account with that key (division number - 1) of the discipline's set.
    virtual int DivisionTrophies(LevelDisciplineMode discipline, int key) = 0;
};

}  // namespace mx
