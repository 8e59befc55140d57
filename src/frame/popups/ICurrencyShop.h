#pragma once

#include "src/frame/popups/InappTypeEnum.h"

namespace mx {

// Opens the currency shop popup on a tab, always with reuse: a shop opened before is reopened and
// switched to the tab. Registered in the service container by the shop's code.
class ICurrencyShop {
public:
    virtual ~ICurrencyShop() = default;
    virtual void ShowShop(InappTypeEnum tab) = 0;
};

}  // namespace mx
