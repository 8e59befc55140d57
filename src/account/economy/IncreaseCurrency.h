#pragma once
// The one road for one-off grants into the accounts: the first-entry coins of an install and the
// currency packs of rewards and the shop; plus developer test operations.
#include <functional>

#include "src/account/CurrencyType.h"

namespace mx {

class Currency;

class IncreaseCurrency {
public:
    static constexpr int FirstCoins = 1000;

    // accounts: the currency controller's when left empty.
    explicit IncreaseCurrency(std::function<Currency*(CurrencyType)> accounts = {});

    // 1000 coins once per install; false when they were already granted.
    bool FirstEnterAddCoins();
    static bool IsFirstCoinsAdded();
    void BoughtCoinsPack(int index);
    void BoughtGemsPack(int index);
    void BoughtFuelPack(int index);
    void BoughtEnergyPack(int index);
    void TestIncreaseEnergy();
    void TestDecreaseEnergy();
    void TestIncreaseFuel();
    void TestDecreaseFuel();

private:
    void Credit(CurrencyType type, int amount);
    std::function<Currency*(CurrencyType)> _accounts;
};

}  // namespace mx
