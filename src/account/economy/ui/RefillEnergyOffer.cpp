/*
 * Offers an energy refill during a race by showing a top bar on the round title event and hiding
 * it on the red state event. OnEnable fetches the race link and subscribes, and OnDisable undoes
 * both. Show checks the race, the energy level and the gems before it asks Bar for the panel,
 * which is created on first need and then reused.
 */
#include "src/account/economy/ui/RefillEnergyOffer.h"

#include "engine/core/Object.h"
#include "src/account/currency/Currency.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/economy/EnergyController.h"
#include "src/account/economy/IRaceSceneLink.h"
#include "src/account/economy/ITopPanelAnimator.h"
#include "src/frame/AllServices.h"

namespace mx {

namespace {
IRaceSceneLink* Race() {
    return AllServices::Container().Single<IRaceSceneLink>();
}
}  // namespace

void RefillEnergyOffer::Awake() {
    _instance = this;
}

void RefillEnergyOffer::OnEnable() {
    // Shared ownership keeps the link alive while the event pointers taken from it are in use.
    _race = AllServices::Container().SingleShared<IRaceSceneLink>();
    if (_race == nullptr) return;
    _roundTitle = _race->RoundTitleTransition();
    _redState = _race->RedStateEvent();
    if (_roundTitle) _showListener = _roundTitle->Add(this, &RefillEnergyOffer::Show);
    if (_redState) _hideListener = _redState->Add(this, &RefillEnergyOffer::Hide);
}

void RefillEnergyOffer::OnDisable() {
    if (_roundTitle) _roundTitle->Remove(_showListener);
    if (_redState) _redState->Remove(_hideListener);
    // The pointers are cleared after the removal and the link is released last, so a second call,
    // as from OnDestroy, does nothing.
    _roundTitle = nullptr;
    _redState = nullptr;
    _race.reset();
}

void RefillEnergyOffer::OnDestroy() {
    OnDisable();
    if (_instance.Get() == this) _instance.Reset();
}

bool RefillEnergyOffer::RaceQualifies() {
    // Looked up anew, independently of the link held for the subscriptions.
    const IRaceSceneLink* race = Race();
    if (race == nullptr || !race->HasSeries()) return false;
    const LevelDisciplineMode discipline = race->SeriesDiscipline();
    return race->SeriesPlayMode() == PlayMode::Multiplayer &&
           (discipline == LevelDisciplineMode::MX || discipline == LevelDisciplineMode::SX) &&
           !race->SeriesIsPractice();
}

ITopPanelAnimator* RefillEnergyOffer::Bar() {
    // Once an animator is found it is returned directly, without another search or instance.
    if (_panelAnimator) return _panelAnimator;
    if (_offerInstance.Get() == nullptr) {
        engine::GameObject* mould = _offerMouldset.Get();
        if (mould == nullptr) return nullptr;
        _offerInstance = engine::Object::Instantiate(mould, _parent.Get());
    }
    engine::GameObject* bar = _offerInstance.Get();
    if (bar == nullptr) return nullptr;
    bar->SetActive(true);
    for (engine::Component* component : bar->GetComponentsInChildren<engine::Component>(true)) {
        // The interface is not an engine component type, so each component is tested by a cast and
        // the first match is kept.
        if (auto* animator = dynamic_cast<ITopPanelAnimator*>(component)) return _panelAnimator = animator;
    }
    return nullptr;
}

void RefillEnergyOffer::Show() {
    if (!RaceQualifies()) return;
    CurrencyController* currencies = CurrencyController::Instance();
    if (currencies == nullptr) return;
    const auto capacity = currencies->Energy.MaxValue();
    if (!capacity) return;
    // The limit is inclusive: with a capacity of 100, 80 energy counts as low and 81 does not.
    const bool low = static_cast<float>(currencies->Energy.Value()) <= 0.8f * static_cast<float>(*capacity);
    if (!low || !currencies->Gems.CheckDecrease(EnergyController::RefillGemsPrice)) return;
    if (ITopPanelAnimator* bar = Bar()) bar->Show();
}

void RefillEnergyOffer::Hide() {
    if (!RaceQualifies()) return;
    // Uses the stored animator, not Bar, so hiding does not create a bar that was never shown.
    if (_panelAnimator) _panelAnimator->Hide();
}

}  // namespace mx
