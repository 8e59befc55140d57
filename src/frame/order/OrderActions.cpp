/*
 * Runs the start-game order as actions bound to the states of one machine. Awake takes the scene
 * slot and binds the actions, OnEnable listens for the bundle and rider-setup events, and Start
 * picks the entry state. Some actions change the state again themselves; the others hand work to a
 * service or popup and leave the machine waiting for an event or an outside call. A missing
 * service or link ends the action early, so the order stays in its state. The completed flag is
 * static and outlives the component, while the machine and its listeners belong to one instance.
 */
#include "src/frame/order/OrderActions.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/Singleton.h"
#include "src/frame/order/IBundleGroupCompletion.h"
#include "src/frame/order/IFirstRiderSetup.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/order/IOrderProfile.h"
#include "src/frame/order/IStartOrderPopups.h"

namespace mx {

namespace {

using Conditions = OrderActions::Conditions;

// A state added to the enum must be added here too, or entering it leaves no log line. None and
// UpdateBundles have no other listener than that line.
constexpr Conditions kAllStates[] = {
    Conditions::None,
    Conditions::TutorialsOffer,
    Conditions::UpdateBundles,
    Conditions::FirstProfileAutorize,
    Conditions::CheckResyncProfileAutorize,
    Conditions::ReturnedLoginToFbOffer,
    Conditions::ReturnedLoginToFbOfferYes,
    Conditions::ReturnedLoginToFbOfferNo,
    Conditions::ProfileAutorizeComplete,
    Conditions::RiderSetup,
    Conditions::Complete,
};

// Returns null after a warning that names the service, so callers must test the result. Start and
// the tutorial popup's callback ask the container directly, and there a missing service goes
// unlogged.
template <class T>
T* Service(const char* what) {
    T* service = AllServices::Container().Single<T>();
    if (service == nullptr) engine::Debug::LogWarning(std::string("Start-game order: no ") + what + " registered");
    return service;
}

}  // namespace

// Only the two scene links are copied. _woke stays false, so OnEnable, OnDisable and Start do
// nothing on the copy until its own Awake has won the slot.
OrderActions::OrderActions(const OrderActions& other)
    : engine::MonoBehaviour(other),
      _updateMainBundleHandler(other._updateMainBundleHandler),
      _riderSetup(other._riderSetup) {}

// The fallbacks are returned without being stored here; _instance is handed over for filling in
// Awake alone. The result is null when no host object can be created.
OrderActions* OrderActions::Instance() {
    if (OrderActions* held = _instance.Get()) return held;
    if (auto* found = engine::Object::FindObjectOfType<OrderActions>()) return found;
    engine::GameObject* host = engine::GameObject::Create("");
    if (host == nullptr) return nullptr;
    return host->AddComponent<OrderActions>();
}

void OrderActions::Awake() {
    // An instance that loses the slot leaves before _woke is set. It therefore binds no actions
    // and subscribes to no events, and cannot run a second order beside the first.
    if (!Singleton<>::AwakeUniqueOrDestroyComponent(_instance, this)) return;
    _woke = true;
    // A log line first on every state, so a headless run shows each step of the order.
    for (Conditions state : kAllStates) {
        StartGameState.AddListener(
            state, GameStateMachine<Conditions>::Action::Lambda(this, [this, state] { LogState(state); }));
    }
    StartGameState.AddListener(Conditions::TutorialsOffer, this, &OrderActions::TutorialOffer);
    StartGameState.AddListener(Conditions::FirstProfileAutorize, this, &OrderActions::FirstAuthorization);
    StartGameState.AddListener(Conditions::CheckResyncProfileAutorize, this, &OrderActions::CheckResyncProfile);
    StartGameState.AddListener(Conditions::ReturnedLoginToFbOffer, this, &OrderActions::ReturnedLoginToFbOffer);
    StartGameState.AddListener(Conditions::ReturnedLoginToFbOfferYes, this, &OrderActions::ReturnedLoginToFbOfferYes);
    StartGameState.AddListener(Conditions::ReturnedLoginToFbOfferNo, this, &OrderActions::ReturnedLoginToFbOfferNo);
    StartGameState.AddListener(Conditions::ProfileAutorizeComplete, this, &OrderActions::ProfileAuthorizeComplete);
    StartGameState.AddListener(Conditions::RiderSetup, this, &OrderActions::RiderSetup);
    StartGameState.AddListener(Conditions::Complete, this, &OrderActions::Completed);
}

void OrderActions::OnEnable() {
    if (!_woke) return;
    // The handler's event is what takes the order to FirstProfileAutorize from inside this class;
    // without the link, that state has to be set from outside.
    if (auto* handler = MainBundleHandler()) handler->OnRealCompleted().Add(this, &OrderActions::UpdateBundlesComplete);
    if (auto* setup = RiderSetupLink()) setup->OnFirstSetupFin().Add(this, &OrderActions::RiderSetupComplete);
}

void OrderActions::OnDisable() {
    if (!_woke) return;
    if (auto* handler = MainBundleHandler())
        handler->OnRealCompleted().Remove(this, &OrderActions::UpdateBundlesComplete);
    if (auto* setup = RiderSetupLink()) setup->OnFirstSetupFin().Remove(this, &OrderActions::RiderSetupComplete);
}

void OrderActions::Start() {
    if (!_woke) return;
    auto* profile = AllServices::Container().Single<IOrderProfile>();
    // The resync is tested before the completed flag because both can hold after a menu reload:
    // the visit then enters CheckResyncProfileAutorize (4), not Complete (10). When neither holds,
    // the machine stays at None until something outside changes it.
    if (profile != nullptr && profile->IsResyncProfile()) {
        StartGameState.ChangeState(Conditions::CheckResyncProfileAutorize);
    } else if (_isCompleted) {
        StartGameState.ChangeState(Conditions::Complete);
    }
}

void OrderActions::TutorialOffer() {
    auto* loader = Service<IMenuSceneLoader>("scene loader");
    // With the tutorial already played no popup opens and the state does not change, so whoever
    // entered TutorialsOffer must also move the order on.
    if (loader == nullptr || loader->IsFirstTutorialsCompleted()) return;
    auto* popups = Service<IStartOrderPopups>("popups");
    if (popups == nullptr) return;
    // Declining or closing leaves the order here for the rest of the visit.
    popups->ShowStartTutorialOffer([] {
        // The loader is looked up when yes is pressed, so the callback keeps no pointer to it or
        // to this order while the popup is open.
        if (auto* yesLoader = AllServices::Container().Single<IMenuSceneLoader>()) yesLoader->CheckNeedTutorials();
    });
}

void OrderActions::FirstAuthorization() {
    if (auto* profile = Service<IOrderProfile>("profile manager")) profile->FirstAuthorization();
}

void OrderActions::CheckResyncProfile() {
    if (auto* profile = Service<IOrderProfile>("profile manager")) profile->CheckResyncProfile();
}

void OrderActions::ReturnedLoginToFbOffer() {
    auto* popups = Service<IStartOrderPopups>("popups");
    if (popups == nullptr) return;
    popups->CloseAwaitLogin();
    popups->ShowReturnedLoginToFacebook();
}

void OrderActions::ReturnedLoginToFbOfferYes() {
    if (auto* setup = RiderSetupLink()) {
        // This call raises no finish event, so RiderSetupComplete does not run and the order waits
        // here for the next state from outside.
        setup->RiderSetupNoNeeded();
    } else {
        engine::Debug::LogWarning("Start-game order: no first rider setup in this scene");
    }
}

void OrderActions::ReturnedLoginToFbOfferNo() {
    if (auto* profile = Service<IOrderProfile>("profile manager")) profile->Authorization(false, true);
}

void OrderActions::ProfileAuthorizeComplete() {
    if (auto* popups = Service<IStartOrderPopups>("popups")) popups->CloseAwaitLogin();
    // The state is changed from within a state's action. If the rider setup is already done,
    // RiderSetup does the same once more, and the order runs 8, 9, 10 without waiting.
    StartGameState.ChangeState(Conditions::RiderSetup);
}

void OrderActions::RiderSetup() {
    auto* setup = RiderSetupLink();
    if (setup == nullptr) {
        engine::Debug::LogWarning("Start-game order: no first rider setup in this scene; the order waits");
        return;
    }
    // A finished setup raises no new event, so Complete must be entered directly here. Otherwise
    // the setup is started and RiderSetupComplete enters Complete when OnFirstSetupFin is raised.
    if (setup->IsRiderSetupCompleted()) {
        StartGameState.ChangeState(Conditions::Complete);
    } else {
        setup->CheckNeedRiderSetup();
    }
}

void OrderActions::Completed() {
    // Set before the early return below, so the run counts as completed whether or not coins are
    // due.
    _isCompleted = true;
    if (!PrefsHelper::HasKey(PrefsKeys::NeedAddFirstCoinsAfterLogin)) return;
    // A bare order has no rider setup: the key waits for the menu's own order.
    if (auto* setup = RiderSetupLink()) {
        setup->ShowAddCoins();
        // Removing the key keeps the grant to one time: a later entry into Complete stops at the
        // key test above.
        PrefsHelper::DeleteKey(PrefsKeys::NeedAddFirstCoinsAfterLogin);
    }
}

void OrderActions::UpdateBundlesComplete() {
    StartGameState.ChangeState(Conditions::FirstProfileAutorize);
}

void OrderActions::RiderSetupComplete() {
    StartGameState.ChangeState(Conditions::Complete);
}

// The cast gives null both for an empty link and for a component that does not implement the
// interface, so callers treat the two alike.
IBundleGroupCompletion* OrderActions::MainBundleHandler() const {
    return dynamic_cast<IBundleGroupCompletion*>(_updateMainBundleHandler.Get());
}

IFirstRiderSetup* OrderActions::RiderSetupLink() const {
    return dynamic_cast<IFirstRiderSetup*>(_riderSetup.Get());
}

void OrderActions::LogState(Conditions state) const {
    engine::Debug::Log("Start-game order: " + StartGameStates::Name(state));
}

}  // namespace mx
