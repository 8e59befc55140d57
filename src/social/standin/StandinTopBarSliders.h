#pragma once
// Until the top bar exists: its fuel and energy sliders are not there to lock or move.
#include "src/account/economy/IRefillView.h"

namespace mx::standin {

class StandinTopBarSliders final : public ITopBarSliders {
public:
    void LockSliderChangeByCurrencyType(CurrencyType, bool) override {}
    void SetSliderValueByCurrencyType(CurrencyType, int) override {}
    void IncreaseSliderValueByCurrencyType(CurrencyType, int) override {}
};

}  // namespace mx::standin
