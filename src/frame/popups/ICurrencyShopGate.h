#pragma once
// Opens the currency shop popup (held for reuse) on a tab: 3 is fuel.
namespace mx {

class ICurrencyShopGate {
public:
    virtual ~ICurrencyShopGate() = default;
    static constexpr int FuelTab = 3;
    virtual void OpenCurrencyShop(int tab) = 0;
};

}  // namespace mx
