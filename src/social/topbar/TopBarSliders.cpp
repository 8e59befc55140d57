/*
 * Passes slider calls on to the current TopUserInfo, looked up again on each call; while there is
 * none the call is dropped, not kept for a bar that appears later.
 */
#include "src/social/topbar/TopBarSliders.h"

#include "src/social/topbar/TopUserInfo.h"

namespace mx {

void TopBarSliders::LockSliderChangeByCurrencyType(CurrencyType type, bool locked) {
    if (TopUserInfo* bar = TopUserInfo::Instance()) bar->LockSliderChangeByCurrencyType(type, locked);
}

void TopBarSliders::SetSliderValueByCurrencyType(CurrencyType type, int value) {
    if (TopUserInfo* bar = TopUserInfo::Instance()) bar->SetSliderValueByCurrencyType(type, value);
}

void TopBarSliders::IncreaseSliderValueByCurrencyType(CurrencyType type, int by) {
    if (TopUserInfo* bar = TopUserInfo::Instance()) bar->IncreaseSliderValueByCurrencyType(type, by);
}

}  // namespace mx
