#include "src/account/economy/EnergyController.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "src/account/currency/Currency.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/account/economy/IEnergyView.h"

namespace mx {

EnergyController::EnergyController(std::function<Accounts()> accounts, std::function<bool()> isPracticeOrTutorial,
                                   IEnergyView* view)
    : _accounts(std::move(accounts)), _isPracticeOrTutorial(std::move(isPracticeOrTutorial)), _view(view) {
    if (!_accounts) {
        _accounts = [] {
            Accounts a;
            if (auto* controller = CurrencyController::Instance()) {
                a.Energy = &controller->Energy;
                a.FakeEnergy = &controller->FakeEnergy;
                a.Gems = &controller->Gems;
            }
            return a;
        };
    }
}

void EnergyController::Awake() {
    if (!devMode) CheckPractice();
}

void EnergyController::CheckPractice() {
    _isFakeEnergy = false;
    if (!_isPracticeOrTutorial || !_isPracticeOrTutorial()) return;
    _isFakeEnergy = true;
    const Accounts a = _accounts();
    if (!a.FakeEnergy) return;
    if (a.Energy && a.Energy->MaxValue()) {
        bool changed = false;
        a.FakeEnergy->SyncMaxValue(changed, *a.Energy->MaxValue());
    } else {
        engine::Debug::LogWarning("Practice energy: the energy account has no capacity");
    }
    a.FakeEnergy->FillCompletely();
}

Currency* EnergyController::Energy() {
    if (!_isFakeEnergy) CheckPractice();
    const Accounts a = _accounts();
    return *_isFakeEnergy ? a.FakeEnergy : a.Energy;
}

bool EnergyController::IsEnough() {
    Currency* energy = Energy();
    return energy && energy->CheckDecrease(CurrenciesCostsHolder::MaxOfScrubWhip360_m());
}

void EnergyController::ForceCheckEnough() {
    const bool enough = IsEnough();
    if (_view) _view->CheckEnoughtAndUpdateViewInputs(enough);
    if (Currency* energy = Energy()) _energyValueEvent.Invoke(static_cast<float>(energy->Value()));
}

void EnergyController::Charge(int index) {
    if (Currency* energy = Energy()) energy->Decrease(CurrenciesCostsHolder::ScrubWhip360EnergyCost(index));
    ForceCheckEnough();
}

void EnergyController::ScrubWhipHalfDone(float scrub_or_whip) {
    if (devMode) return;
    Charge(static_cast<int>(std::trunc(scrub_or_whip)));
}

void EnergyController::TrickComplete(int trick) {
    if (trick != Trick360Index || devMode) return;
    Charge(2);
}

void EnergyController::RaceFinished(bool playerIsWinner) {
    if (!playerIsWinner) return;
    if (Currency* energy = Energy()) energy->Increase(WinEnergy);
}

void EnergyController::RefillEnergy() {
    if (Currency* energy = _accounts().Energy) energy->FillCompletely();
    ForceCheckEnough();
}

bool EnergyController::RefillEnergyByGems() {
    const Accounts a = _accounts();
    if (!a.Energy || !a.Gems || !a.Gems->CheckDecrease(RefillGemsPrice)) return false;
    const auto capacity = a.Energy->MaxValue();
    if (!capacity || a.Energy->Value() >= *capacity) {
        // Nothing to refill: the player keeps the gems.
        engine::Debug::Log("Energy refill refused: the energy account is already full");
        return false;
    }
    a.Energy->FillCompletely();
    a.Gems->Decrease(RefillGemsPrice);
    ForceCheckEnough();
    return true;
}

}  // namespace mx
