/*
 * Chooses the energy account a race spends from, charges tricks to it and shows whether enough is
 * left. CheckPractice makes the choice and Energy() hands out the chosen account for checks,
 * charges and win rewards, while the refill methods go straight to the real account. Charges and
 * completed refills end in ForceCheckEnough, which updates the lock and colours and sends the
 * balance to listeners. While the component is enabled, the race's prepare event runs the same
 * check.
 */
#include "src/account/economy/EnergyController.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "src/account/currency/Currency.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/account/economy/IEnergyView.h"
#include "src/account/economy/IRaceSceneLink.h"
#include "src/account/economy/ui/Lock360Button.h"
#include "src/frame/AllServices.h"
#include "src/frame/QuorExt.h"
#include "src/frame/Singleton.h"

namespace mx {

namespace {
IRaceSceneLink* Race() {
    return AllServices::Container().Single<IRaceSceneLink>();
}
}  // namespace

// Empty functions are replaced by defaults that look up the currency controller and the race when
// called, so neither has to exist yet at construction.
EnergyController::EnergyController(std::function<Accounts()> accounts, std::function<bool()> isPracticeOrTutorial,
                                   IEnergyView* view)
    : _accounts(std::move(accounts)), _isPracticeOrTutorial(std::move(isPracticeOrTutorial)), _view(view) {
    if (!_accounts) {
        _accounts = [] {
            Accounts a;
            // These point at members of the live controller, so callers fetch them anew for each
            // use and must expect null.
            if (auto* controller = CurrencyController::Instance()) {
                a.Energy = &controller->Energy;
                a.FakeEnergy = &controller->FakeEnergy;
                a.Gems = &controller->Gems;
            }
            return a;
        };
    }
    if (!_isPracticeOrTutorial) {
        _isPracticeOrTutorial = [] {
            const IRaceSceneLink* race = Race();
            if (race == nullptr) return false;
            // SeriesIsPractice is asked only when there is a series; a tutorial level counts with
            // or without one.
            return (race->HasSeries() && race->SeriesIsPractice()) || race->IsTutorialLevel();
        };
    }
}

// A copy is configured like the original; it decides its own account when it wakes.
EnergyController::EnergyController(const EnergyController& other)
    : engine::MonoBehaviour(other),
      _lockSlider360Panel(other._lockSlider360Panel),
      _slider360PanelRoot(other._slider360PanelRoot),
      _graphics(other._graphics),
      _activeColor(other._activeColor),
      _inactiveColor(other._inactiveColor),
      devMode(other.devMode),
      _accounts(other._accounts),
      _isPracticeOrTutorial(other._isPracticeOrTutorial),
      _view(other._view) {}

// A component found by the search is not stored here, so the search repeats until _instance is
// set, and it can end in null.
EnergyController* EnergyController::Instance() {
    if (EnergyController* held = _instance.Get()) return held;
    return engine::Object::FindObjectOfType<EnergyController>();
}

void EnergyController::Awake() {
    // A duplicate stops here, before it could refill the practice account.
    if (!Singleton<>::AwakeUniqueOrDestroyComponent(_instance, this)) return;
    if (!devMode) CheckPractice();
}

void EnergyController::OnEnable() {
    // The event is kept as a plain pointer obtained from the race, so the race is held shared
    // until the listener is removed.
    _race = AllServices::Container().SingleShared<IRaceSceneLink>();
    _prepareRace = _race ? _race->OnPrepareRace() : nullptr;
    if (_prepareRace) _prepareListener = _prepareRace->Add(this, &EnergyController::ForceCheckEnough);
}

// The listener goes first, while the race is still held. Clearing _prepareRace makes a second
// call, as from OnDestroy, do nothing.
void EnergyController::OnDisable() {
    if (_prepareRace) _prepareRace->Remove(_prepareListener);
    _prepareRace = nullptr;
    _race.reset();
}

void EnergyController::OnDestroy() {
    OnDisable();
    // A duplicate being destroyed must not clear the slot of the registered instance.
    if (_instance.Get() == this) _instance.Reset();
}

// The practice account takes over the real capacity and is then filled: a real balance of 20 out
// of 100 gives a practice balance of 100, and the real 20 stays untouched.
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

// While the real account is active, each call asks again, so a practice race set up after waking
// is still noticed. Once practice is chosen the check is skipped; otherwise every call would
// refill the practice account.
Currency* EnergyController::Energy() {
    if (!_isFakeEnergy) CheckPractice();
    const Accounts a = _accounts();
    return *_isFakeEnergy ? a.FakeEnergy : a.Energy;
}

// Asks for the dearest trick: with a scrub at 5 and a 360 at 8 it tests for 8, even if the player
// next does a scrub. No account counts as not enough.
bool EnergyController::IsEnough() {
    Currency* energy = Energy();
    return energy && energy->CheckDecrease(CurrenciesCostsHolder::MaxOfScrubWhip360_m());
}

void EnergyController::ForceCheckEnough() {
    CheckEnoughtAndUpdateViewInputs(IsEnough());
    if (Currency* energy = Energy()) _energyValueEvent.Invoke(static_cast<float>(energy->Value()));
}

// A supplied view replaces the built-in display entirely: lock panel, colours and lock button are
// then left alone.
void EnergyController::CheckEnoughtAndUpdateViewInputs(bool enought) {
    if (_view) {
        _view->CheckEnoughtAndUpdateViewInputs(enought);
        return;
    }
    if (engine::GameObject* panel = _lockSlider360Panel.Get()) panel->SetActive(!enought);
    for (const auto& graphic : _graphics) {
        QuorExt::SetColorWithoutAlpha(graphic.Get(), enought ? _activeColor : _inactiveColor);
    }
    if (Lock360Button* button = Lock360Button::Instance()) button->UpdateActive();
}

void EnergyController::FillGraphics() {
    _graphics.clear();
    engine::GameObject* root = _slider360PanelRoot.Get();
    if (root == nullptr) return;
    // The true argument includes inactive children, so graphics under a hidden lock are collected
    // too.
    for (engine::Graphic* graphic : root->GetComponentsInChildren<engine::Graphic>(true))
        _graphics.emplace_back(graphic);
}

void EnergyController::Charge(int index) {
    if (Currency* energy = Energy()) energy->Decrease(CurrenciesCostsHolder::ScrubWhip360EnergyCost(index));
    ForceCheckEnough();
}

void EnergyController::ScrubWhipHalfDone(float scrub_or_whip) {
    if (devMode) return;
    // The index arrives as a float and loses its fraction: 0.9 is charged as 0, a scrub, and 1.0
    // as 1, a whip.
    Charge(static_cast<int>(std::trunc(scrub_or_whip)));
}

// Only the 360 is charged on completion; scrubs and whips are charged through ScrubWhipHalfDone,
// so charging them here would take energy twice.
void EnergyController::TrickComplete(int trick) {
    if (trick != Trick360Index || devMode) return;
    Charge(2);
}

void EnergyController::RaceFinished(bool playerIsWinner) {
    if (!playerIsWinner) return;
    // The reward goes to the active account, so a practice win leaves the real balance unchanged.
    if (Currency* energy = Energy()) energy->Increase(WinEnergy);
}

// Fills the real account even during practice, whereas the check that follows looks at the active
// one.
void EnergyController::RefillEnergy() {
    if (Currency* energy = _accounts().Energy) energy->FillCompletely();
    ForceCheckEnough();
}

// Every refusal comes before either account changes, so false means no gems were spent. The price
// is flat: with a capacity of 100, refilling from 99 costs as much as from 0.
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
