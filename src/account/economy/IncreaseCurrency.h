#pragma once
// The one road for one-off grants into the accounts: the first-entry coins of an install and the
// currency packs of rewards and the shop; plus developer test operations.
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/account/protocol/CurrencyType.h"

namespace mx {

class Currency;

class IncreaseCurrency : public engine::MonoBehaviour {
public:
    static constexpr int FirstCoins = 1000;

    // accounts: the currency controller's when left empty.
    explicit IncreaseCurrency(std::function<Currency*(CurrencyType)> accounts = {});
    IncreaseCurrency(const IncreaseCurrency& other) = default;

    // The registered one, else one found in the loaded scenes, else a new scene object carrying one.
    static IncreaseCurrency* Instance();

    // Registers as the scene's unique instance (a second one destroys itself).
    void Awake() override;
    void OnDestroy() override;

    // 1000 coins once per player; false when they were already granted. Granted means the local
    // "FirstAddCoins" or the same key among the preferences of the profile the login sync last read, so
    // losing the preference store does not grant them again. A grant records the key locally and, as a
    // bought key, on the game service (IProfilePrefsSync: recorded, then uploaded).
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
    // The MX trophies of division key 1.
    void TestIncreaseTrophies();
    void TestDecreaseTrophies();

private:
    void Credit(CurrencyType type, int amount);
    std::function<Currency*(CurrencyType)> _accounts;
    static inline engine::Ref<IncreaseCurrency> _instance;
};

}  // namespace mx
