#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/account/protocol/CurrencyType.h"
#include "src/account/protocol/DivisionTrophies.h"
#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/account/protocol/OnlyCurrencyInResponseDTO.h"
#include "src/account/currency/Currency.h"
#include "src/account/currency/TrophiesCurrency.h"
#include "src/frame/StringVantraEvent.h"

namespace mx {

// The scene component that owns the player's currency accounts and the trophy sets of the three
// disciplines. It wires the accounts to the currency uploads (ProfileCurrencyUploads), loads them when
// it wakes, hooks the fuel and energy refill bookkeeping and the low-fuel popup on (through
// IRefillBookkeeping and ILowFuelEnergyPopup in the service container), paints the views when it
// starts, and answers lookups by currency type and discipline. Every scene that uses the accounts
// carries one; the one that woke last is Instance(). Main thread only.
//
//   auto* currencies = CurrencyController::Instance();
//   if (!currencies->Fuel.Decrease(cost)) return;             // the low-fuel popup opens
//   currencies->GetTrophiesByType(LevelDisciplineMode::MX).Get(division - 1).Increase(trophies);
class CurrencyController : public engine::MonoBehaviour {
public:
    CurrencyController();
    // A copy takes the configuration and the scene-bound listeners; it loads the accounts when it wakes.
    CurrencyController(const CurrencyController& other);

    // The controller that woke last; null when none is alive.
    static CurrencyController* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Currency& GetCurrencyByType(CurrencyType type);
    TrophiesCurrency& GetTrophiesByType(LevelDisciplineMode discipline);
    // Buys count units of bought for price units of payment (Currency::Increase).
    bool IncreaseCurrencyByCurrency(Currency& payment, Currency& bought, int count, int price);
    bool IncreaseMaxValueOfCurrencyByCurrency(Currency& payment, Currency& bought, int count, int price);
    // The service's trophies into MX, FMX and SX, in this order.
    void SyncTrophiesValue(bool& hasChanged, const std::vector<DivisionTrophies>& trophies);
    // The service's record taken over at login: the four balances, the capacities the service has
    // (above 0), then the trophies; hasChanged is raised where the accounts decide it differs.
    void SyncAllCurrencies(bool& hasChanged, const OnlyCurrencyInResponseDTO& currency,
                           const std::vector<DivisionTrophies>& trophies);
    int GetTrophiesSum() const;
    int GetViewTrophiesSum() const;
    bool IsInitialize() const { return _isInitialize; }

    // Developer operations.
    void TestStartRace();
    void TestFinishRace(bool win);

    // Starting capacity of energy, fuel and practice energy when no scene configures one.
    static constexpr int DefaultStartedCapacity = 100;

    Currency Coins;
    Currency Gems;
    Currency Energy;
    Currency FakeEnergy;
    Currency Fuel;
    TrophiesCurrency TrophiesMX;
    TrophiesCurrency TrophiesSX;
    TrophiesCurrency TrophiesFMX;
    // The displayed trophy total as decimal text.
    StringVantraEvent SumTrophiesValuesChanged;

private:
    void OnTrophiesChanged(const std::string& value);
    void OnFuelChanged(const std::string& value);
    void OnEnergyChanged(const std::string& value);
    void OnFuelNotEnough();

    bool _isInitialize = false;
    static inline engine::Ref<CurrencyController> _instance;
};

}  // namespace mx
