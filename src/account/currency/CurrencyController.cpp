/*
 * Builds the player's accounts with their upload strategies, loads them, and connects their events
 * to the trophy total, the refill bookkeeping and the low-fuel popup. Awake must run before the
 * balances mean anything: it loads first and attaches its own listeners afterwards. Start then
 * raises the change events once so that views show the loaded numbers. Later changes are made on
 * the accounts themselves and come back here through the listeners, while the sync methods pass
 * the service's record on to each account.
 */
#include "src/account/currency/CurrencyController.h"

#include <algorithm>
#include <climits>

#include "engine/core/Debug.h"
#include "src/account/currency/ILowFuelEnergyPopup.h"
#include "src/account/currency/IRefillBookkeeping.h"
#include "src/account/currency/ProfileCurrencyUploads.h"
#include "src/frame/AllServices.h"

namespace mx {

namespace {

// The strategies look the uploads up at the moment of the change, so they outlive no scene.
void UploadChange(const std::string& name, int change) {
    // Without an uploads instance the call is dropped, but a coins or gems change is already in
    // its transaction queue by then.
    if (auto* uploads = ProfileCurrencyUploads::Instance()) uploads->UpdateCurrencyByName(name, change);
}

void UploadCapacity(const std::string& name, int change, int capacity) {
    if (auto* uploads = ProfileCurrencyUploads::Instance())
        uploads->UpdateCurrencyCapacityByName(name, change, capacity);
}

// Sets the capacity before Awake calls InitValue, which writes it only when the store holds none
// yet. The copy constructor carries the configured value into the member.
Currency WithCapacity(Currency account) {
    account.set_StartedMaxValue(CurrencyController::DefaultStartedCapacity);
    return account;
}

}  // namespace

CurrencyController::CurrencyController()
    : Coins("Coins", true, &UploadChange, nullptr, 0),
      Gems("Gems", true, &UploadChange, nullptr, 0),
      Energy(WithCapacity(Currency("Energy", false, &UploadChange, &UploadCapacity, 0))),
      FakeEnergy(WithCapacity(Currency("FakeEnergy", false, nullptr, nullptr, 0))),
      Fuel(WithCapacity(Currency("Fuel", false, &UploadChange, &UploadCapacity, 0))),
      TrophiesMX("TrophiesMX", LevelDisciplineMode::MX, false),
      TrophiesSX("TrophiesSX", LevelDisciplineMode::SX, false),
      TrophiesFMX("TrophiesFMX", LevelDisciplineMode::FMX, false) {}

// The initialized flag is left at false and Instance() is not touched; both change only when the
// copy wakes.
CurrencyController::CurrencyController(const CurrencyController& other)
    : engine::MonoBehaviour(other),
      Coins(other.Coins),
      Gems(other.Gems),
      Energy(other.Energy),
      FakeEnergy(other.FakeEnergy),
      Fuel(other.Fuel),
      TrophiesMX(other.TrophiesMX),
      TrophiesSX(other.TrophiesSX),
      TrophiesFMX(other.TrophiesFMX),
      SumTrophiesValuesChanged(other.SumTrophiesValuesChanged) {}

CurrencyController* CurrencyController::Instance() {
    return _instance.Get();
}

void CurrencyController::Awake() {
    // Set before loading, since a first start stores the starting values and raises OnValueChange;
    // a listener copied with the accounts then already finds this controller.
    _instance = this;
    Coins.InitValue();
    Gems.InitValue();
    Energy.InitValue();
    FakeEnergy.InitValue();
    Fuel.InitValue();
    TrophiesMX.Initialize();
    TrophiesSX.Initialize();
    TrophiesFMX.Initialize();
    // Added after loading, so loading itself triggers neither the totals nor the bookkeeping. A copy
    // already carries these (re-pointed to it), hence remove before add.
    for (TrophiesCurrency* set : {&TrophiesMX, &TrophiesSX, &TrophiesFMX}) {
        set->OnValueChange.Remove(this, &CurrencyController::OnTrophiesChanged);
        set->OnValueChange.Add(this, &CurrencyController::OnTrophiesChanged);
    }
    _isInitialize = true;
    Fuel.OnValueChange.Remove(this, &CurrencyController::OnFuelChanged);
    Fuel.OnValueChange.Add(this, &CurrencyController::OnFuelChanged);
    Energy.OnValueChange.Remove(this, &CurrencyController::OnEnergyChanged);
    Energy.OnValueChange.Add(this, &CurrencyController::OnEnergyChanged);
    // Only fuel opens the popup; a refused energy payment has no listener attached here.
    Fuel.OnNotEnough.Remove(this, &CurrencyController::OnFuelNotEnough);
    Fuel.OnNotEnough.Add(this, &CurrencyController::OnFuelNotEnough);
}

// Raises the events without storing, so nothing is uploaded. The fuel and energy calls also reach
// the refill bookkeeping through the listeners added in Awake, and each trophy set already
// triggers a new total before the final line sends it again.
void CurrencyController::Start() {
    for (Currency* account : {&Coins, &Gems, &Energy, &Fuel})
        account->OnValueChange.Invoke(std::to_string(account->Value()));
    for (TrophiesCurrency* set : {&TrophiesMX, &TrophiesSX, &TrophiesFMX})
        set->OnValueChange.Invoke(std::to_string(set->GetSum()));
    SumTrophiesValuesChanged.Invoke(std::to_string(GetViewTrophiesSum()));
}

void CurrencyController::OnDestroy() {
    // When another controller woke before this one is destroyed, the reference belongs to that one
    // and must stay.
    if (_instance.Get() == this) _instance.Reset();
}

Currency& CurrencyController::GetCurrencyByType(CurrencyType type) {
    switch (type) {
        case CurrencyType::Gems:
            return Gems;
        case CurrencyType::Fuel:
            return Fuel;
        case CurrencyType::Energy:
            return Energy;
        case CurrencyType::Coins:
            break;
    }
    // Coins is also the answer for a value outside the listed types, so the caller always gets a
    // valid reference.
    return Coins;
}

TrophiesCurrency& CurrencyController::GetTrophiesByType(LevelDisciplineMode discipline) {
    switch (discipline) {
        case LevelDisciplineMode::FMX:
            return TrophiesFMX;
        case LevelDisciplineMode::SX:
            return TrophiesSX;
        default:
            return TrophiesMX;
    }
}

bool CurrencyController::IncreaseCurrencyByCurrency(Currency& payment, Currency& bought, int count, int price) {
    return bought.Increase(payment, count, price);
}

bool CurrencyController::IncreaseMaxValueOfCurrencyByCurrency(Currency& payment, Currency& bought, int count,
                                                              int price) {
    return bought.IncreaseMaxValue(payment, count, price);
}

void CurrencyController::SyncAllCurrencies(bool& hasChanged, const OnlyCurrencyInResponseDTO& currency,
                                           const std::vector<DivisionTrophies>& trophies) {
    // Balances go before capacities. SyncMaxValue cuts and uploads whatever exceeds the capacity,
    // so it must see the service's balance: 120 with a capacity of 100 is reported as -20. In the
    // other order the outdated local balance would be cut and reported.
    Coins.SyncValue(hasChanged, currency.coins);
    Gems.SyncValue(hasChanged, currency.gems);
    Energy.SyncValue(hasChanged, currency.energy);
    Fuel.SyncValue(hasChanged, currency.fuel);
    // A capacity of 0 or less leaves the local one as it is.
    if (currency.energyCapacity > 0) {
        Energy.SyncMaxValue(hasChanged, currency.energyCapacity);
    } else {
        engine::Debug::Log("Energy capacity from server < 0");
    }
    if (currency.fuelCapacity > 0) {
        Fuel.SyncMaxValue(hasChanged, currency.fuelCapacity);
    } else {
        engine::Debug::Log("Fuel capacity from server < 0");
    }
    SyncTrophiesValue(hasChanged, trophies);
}

void CurrencyController::SyncTrophiesValue(bool& hasChanged, const std::vector<DivisionTrophies>& trophies) {
    // A separate flag keeps a true already raised by the balances, whatever the trophy sets do
    // with theirs.
    bool changed = false;
    TrophiesMX.SyncValue(changed, trophies);
    TrophiesFMX.SyncValue(changed, trophies);
    TrophiesSX.SyncValue(changed, trophies);
    if (changed) hasChanged = true;
}

int CurrencyController::GetTrophiesSum() const {
    // Added in 64 bits, as three int sums can pass the int range: 2000000000 + 500000000 is
    // returned as 2147483647.
    const long long sum = static_cast<long long>(TrophiesMX.GetSum()) + TrophiesSX.GetSum() + TrophiesFMX.GetSum();
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

int CurrencyController::GetViewTrophiesSum() const {
    const long long sum =
        static_cast<long long>(TrophiesMX.GetViewSum()) + TrophiesSX.GetViewSum() + TrophiesFMX.GetViewSum();
    return static_cast<int>(std::min<long long>(sum, INT_MAX));
}

void CurrencyController::TestStartRace() {
    Coins.Decrease(50);
    Fuel.Decrease(20);
    // Index 0 is the first division.
    TrophiesMX.Get(0).Decrease(2);
}

void CurrencyController::TestFinishRace(bool win) {
    if (win) {
        TrophiesMX.Get(0).Increase(3);
        Coins.Increase(100);
        Fuel.Increase(20);
    }
    // Runs after a lost race too; only the rewards depend on win.
    if (auto* uploads = ProfileCurrencyUploads::Instance()) {
        uploads->ForceSyncCurrencies([](const std::string& text) { engine::Debug::Log("After force sync " + text); });
    }
}

void CurrencyController::OnTrophiesChanged(const std::string&) {
    // The text passed in belongs to a single set, so it is ignored and the total is taken afresh
    // from all three.
    SumTrophiesValuesChanged.Invoke(std::to_string(GetViewTrophiesSum()));
}

void CurrencyController::OnFuelChanged(const std::string& value) {
    if (auto* bookkeeping = AllServices::Container().Single<IRefillBookkeeping>()) bookkeeping->FuelValueChanged(value);
}

void CurrencyController::OnEnergyChanged(const std::string& value) {
    if (auto* bookkeeping = AllServices::Container().Single<IRefillBookkeeping>())
        bookkeeping->EnergyValueChanged(value);
}

// Runs inside Fuel.Decrease before the unchanged balance is announced, and also when a purchase
// that was to be paid with fuel is refused.
void CurrencyController::OnFuelNotEnough() {
    if (auto* popup = AllServices::Container().Single<ILowFuelEnergyPopup>()) popup->ShowLowFuelEnergy();
}

}  // namespace mx
