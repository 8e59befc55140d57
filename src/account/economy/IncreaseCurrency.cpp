/*
 * Adds amounts to currency accounts found through a replaceable lookup, and keeps one registered
 * instance for callers to reach. The first-entry grant is guarded by one key held in two places,
 * the local preferences and the player's profile, and either copy blocks another grant. The
 * profile copy counts only once the login reply has been read, so the first-entry call belongs
 * after login. The trophy test calls skip the lookup and go straight to the currency controller.
 */
#include "src/account/economy/IncreaseCurrency.h"

#include "src/account/currency/Currency.h"
#include "src/account/currency/CurrencyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/AllServices.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/Singleton.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

// The default lookup asks for the controller on each call and does not store it, so this object
// may be built before the controller exists.
IncreaseCurrency::IncreaseCurrency(std::function<Currency*(CurrencyType)> accounts) : _accounts(std::move(accounts)) {
    if (!_accounts) {
        _accounts = [](CurrencyType type) -> Currency* {
            auto* controller = CurrencyController::Instance();
            return controller ? &controller->GetCurrencyByType(type) : nullptr;
        };
    }
}

IncreaseCurrency* IncreaseCurrency::Instance() {
    if (IncreaseCurrency* held = _instance.Get()) return held;
    // A found instance is registered, so later calls skip the scene search while it lives.
    if (auto* found = engine::Object::FindObjectOfType<IncreaseCurrency>()) {
        _instance = found;
        return found;
    }
    engine::GameObject* host = engine::GameObject::Create("IncreaseCurrency");
    if (host == nullptr) return nullptr;
    IncreaseCurrency* created = host->AddComponent<IncreaseCurrency>();
    // Awake may have registered the new component already, so the reference is filled only when
    // still empty.
    if (_instance.Get() == nullptr) _instance = created;
    return _instance.Get();
}

void IncreaseCurrency::Awake() {
    Singleton<>::AwakeUniqueOrDestroyComponent(_instance, this);
}

void IncreaseCurrency::OnDestroy() {
    // A duplicate that destroys itself in Awake must not clear the reference to the one in use.
    if (_instance.Get() == this) _instance.Reset();
}

bool IncreaseCurrency::IsFirstCoinsAdded() {
    if (PrefsHelper::HasKey(PrefsKeys::FirstAddCoins)) return true;
    // The local flag goes with a lost or corrupt preference store; the account's own record on the
    // game service (the profile the login sync read) still says whether this player had them.
    const ProfileManager* profile = engine::Object::FindObjectOfType<ProfileManager>();
    // Without a profile manager or a reply, the local key alone decides.
    if (profile == nullptr) return false;
    const std::optional<ProfileResponse>& reply = profile->LatestProfileResponse();
    if (!reply || !reply->profile) return false;
    for (const Preference& pref : reply->profile->preferences) {
        // The key's presence is enough; its stored value is not looked at.
        if (pref.key == PrefsKeys::FirstAddCoins) return true;
    }
    return false;
}

bool IncreaseCurrency::FirstEnterAddCoins() {
    if (IsFirstCoinsAdded()) {
        // Taken over from the service's record when only that has it.
        if (!PrefsHelper::HasKey(PrefsKeys::FirstAddCoins)) PrefsHelper::SetInt(PrefsKeys::FirstAddCoins, 1);
        return false;
    }
    Credit(CurrencyType::Coins, FirstCoins);
    PrefsHelper::SetInt(PrefsKeys::FirstAddCoins, 1);
    // Recorded on the account too, as a bought key: it merges as a union and is never taken back.
    if (auto* sync = AllServices::Container().Single<IProfilePrefsSync>()) {
        // Recorded before the upload, so that the upload can carry the new key.
        sync->UpdateBoughtPrefs(PrefsKeys::FirstAddCoins);
        sync->SaveToServer();
    }
    return true;
}

void IncreaseCurrency::Credit(CurrencyType type, int amount) {
    // A null account makes this a no-op.
    if (Currency* account = _accounts(type)) account->Increase(amount);
}

void IncreaseCurrency::BoughtCoinsPack(int index) {
    Credit(CurrencyType::Coins, PrefsKeys::GetCoinPack(index));
}
void IncreaseCurrency::BoughtGemsPack(int index) {
    Credit(CurrencyType::Gems, PrefsKeys::GetGemPack(index));
}
void IncreaseCurrency::BoughtFuelPack(int index) {
    Credit(CurrencyType::Fuel, PrefsKeys::GetFuelPack(index));
}
void IncreaseCurrency::BoughtEnergyPack(int index) {
    Credit(CurrencyType::Energy, PrefsKeys::GetEnergyPack(index));
}

void IncreaseCurrency::TestIncreaseEnergy() {
    Credit(CurrencyType::Energy, 10);
}
void IncreaseCurrency::TestDecreaseEnergy() {
    // Credit only increases, so the decreasing test calls look the account up themselves.
    if (Currency* account = _accounts(CurrencyType::Energy)) account->Decrease(10);
}
void IncreaseCurrency::TestIncreaseFuel() {
    Credit(CurrencyType::Fuel, 10);
}
void IncreaseCurrency::TestDecreaseFuel() {
    if (Currency* account = _accounts(CurrencyType::Fuel)) account->Decrease(10);
}

void IncreaseCurrency::TestIncreaseTrophies() {
    if (auto* controller = CurrencyController::Instance()) {
        controller->GetTrophiesByType(LevelDisciplineMode::MX).Get(1).Increase(1);
    }
}

void IncreaseCurrency::TestDecreaseTrophies() {
    if (auto* controller = CurrencyController::Instance()) {
        controller->GetTrophiesByType(LevelDisciplineMode::MX).Get(1).Decrease(1);
    }
}

}  // namespace mx
