#pragma once

#include "src/account/economy/IRefillView.h"

namespace mx {

// The refill timers' view of the top bar: the menu's top bar when there is one, else nothing moves.
class TopBarSliders final : public ITopBarSliders {
public:
    void LockSliderChangeByCurrencyType(CurrencyType type, bool locked) override;
    void SetSliderValueByCurrencyType(CurrencyType type, int value) override;
    void IncreaseSliderValueByCurrencyType(CurrencyType type, int by) override;
};

}  // namespace mx
