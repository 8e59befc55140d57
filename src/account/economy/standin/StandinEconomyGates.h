#pragma once
// Until the popup gate, the currency shop and the top bar exist: each request is logged and counted.
#include "engine/core/Debug.h"
#include "src/frame/popups/ICurrencyShopGate.h"
#include "src/frame/popups/IRefillPopupGate.h"
#include "src/account/economy/IRefillView.h"

namespace mx::standin {

class StandinRefillPopupGate final : public IRefillPopupGate {
public:
    void ShowEnergy() override {
        ++energy;
        engine::Debug::Log("Low energy offer asked for (no popup gate yet)");
    }
    void ShowFuel() override {
        ++fuel;
        engine::Debug::Log("Low fuel offer asked for (no popup gate yet)");
    }
    int energy = 0;
    int fuel = 0;
};

class StandinCurrencyShopGate final : public ICurrencyShopGate {
public:
    void OpenCurrencyShop(int tab) override {
        lastTab = tab;
        engine::Debug::Log("Currency shop asked for on tab " + std::to_string(tab) + " (no shop yet)");
    }
    int lastTab = -1;
};

// No top bar yet: its sliders are not there to lock or move.
class StandinTopBarSliders final : public ITopBarSliders {
public:
    void LockSliderChangeByCurrencyType(CurrencyType, bool) override {}
    void SetSliderValueByCurrencyType(CurrencyType, int) override {}
    void IncreaseSliderValueByCurrencyType(CurrencyType, int) override {}
};

}  // namespace mx::standin
