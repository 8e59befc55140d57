/*
 * Keeps a list of refill timers running: Awake hides their views and subscribes to finished
 * authorizations, Start tops up the accounts and Update steps the timers. The timers get their
 * refill starts through InitializeTimers, reached from the authorization event or, when no login
 * follows, from a coroutine that waits half a second. If the flush is requested, they are
 * initialised in the reply; otherwise at once with an empty value. Accounts, commands, popups and
 * the authorization answer given to the constructor take precedence over the global services,
 * which are looked up at each use.
 */
#include "src/account/economy/RefillTimersManger.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Waits.h"
#include "src/account/protocol/CurrencyFlush.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/currency/Currency.h"
#include "src/account/currency/CurrencyController.h"
#include "src/frame/popups/IRefillPopupGate.h"
#include "src/account/economy/IRefillView.h"
#include "src/account/economy/RefillTimer.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/AllServices.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/QuorExt.h"

namespace mx {

namespace {
constexpr const char* kRefillFirstStart = "RefillFirstStart";
}

RefillTimersManger::RefillTimersManger(std::vector<RefillTimer*> timers, IRefillPopupGate* popups,
                                       ProfileServerCommands* commands, AccountLookup accounts,
                                       std::function<bool()> isAuthorized)
    : RefillTimers(std::move(timers)),
      _popups(popups),
      _commands(commands),
      _accounts(std::move(accounts)),
      _isAuthorized(std::move(isAuthorized)) {}

RefillTimersManger::~RefillTimersManger() {
    *_alive = false;
    RemoveListener();
}

RefillTimer* RefillTimersManger::AddTimer(std::unique_ptr<RefillTimer> timer) {
    RefillTimer* raw = timer.get();
    if (raw == nullptr) return nullptr;
    // _ownedTimers holds the ownership and RefillTimers only the raw pointer; growth of either
    // vector does not move the timer itself, so the returned pointer stays valid.
    _ownedTimers.push_back(std::move(timer));
    RefillTimers.push_back(raw);
    return raw;
}

Currency* RefillTimersManger::Account(CurrencyType type) const {
    if (_accounts) return _accounts(type);
    auto* controller = CurrencyController::Instance();
    return controller ? &controller->GetCurrencyByType(type) : nullptr;
}

ProfileServerCommands* RefillTimersManger::Commands() const {
    return _commands ? _commands : ProfileServerCommands::Instance();
}

IRefillPopupGate* RefillTimersManger::Popups() const {
    return _popups ? _popups : AllServices::Container().Single<IRefillPopupGate>();
}

void RefillTimersManger::Awake() {
    for (RefillTimer* timer : RefillTimers) {
        if (timer && timer->View()) timer->View()->Hide();
    }
    AddListener();
}

void RefillTimersManger::OnEnable() {
    RemoveListener();
    AddListener();
}

void RefillTimersManger::OnDisable() {
    RemoveListener();
}

void RefillTimersManger::AddListener() {
    // The flag turns a repeated call into a no-op, so Awake followed by OnEnable leaves one
    // subscription and one InitializeTimers per event.
    if (_listening) return;
    _listening = true;
    EventManager::Instance().AddListener<AutorizationProcessComplete>(this, &RefillTimersManger::OnProfileSyncComplete);
}

void RefillTimersManger::RemoveListener() {
    if (!_listening) return;
    _listening = false;
    EventManager::Instance().RemoveListener<AutorizationProcessComplete>(this,
                                                                         &RefillTimersManger::OnProfileSyncComplete);
}

void RefillTimersManger::Start() {
    const int firstStart = PrefsHelper::GetInt(kRefillFirstStart);
    if (Currency* energy = Account(CurrencyType::Energy)) energy->FillCompletely();
    // A stored 0 counts as the first start; the 1 written below keeps later starts from filling
    // the fuel.
    if (firstStart == 0) {
        if (Currency* fuel = Account(CurrencyType::Fuel)) fuel->FillCompletely();
        PrefsHelper::SetInt(kRefillFirstStart, 1);
    }
}

void RefillTimersManger::Update() {
    for (RefillTimer* timer : RefillTimers) {
        if (timer) timer->ProcessTimer();
    }
}

void RefillTimersManger::InitializeTimers(bool getFlushFromServer) {
    // With no commands object the request falls back to the local branch, so the timers still
    // start.
    ProfileServerCommands* commands = getFlushFromServer ? Commands() : nullptr;
    if (commands) {
        // The timers stay as they are until the reply; a dropped request (no token) never answers.
        std::weak_ptr<bool> alive = _alive;
        commands->GetCurrenciesFlush([this, alive](const std::string& text) {
            if (alive.expired() || !*alive.lock()) return;
            // An empty result is passed on as it is and gives the timers the same input as the
            // branch without the server.
            const std::optional<CurrencyFlush> flush = QuorExt::FromJson<CurrencyFlush>(text);
            for (RefillTimer* timer : RefillTimers) {
                if (timer) timer->Initialize(flush);
            }
        });
    } else {
        for (RefillTimer* timer : RefillTimers) {
            if (timer) timer->Initialize(std::nullopt);
        }
    }
    // Checked without waiting for the reply, on the balance held now. The limit is inclusive: 40
    // fuel asks for the popup, 41 does not.
    if (Currency* fuel = Account(CurrencyType::Fuel); fuel && fuel->Value() <= LowFuelLimit) ShowLowOnPopup(false);
}

void RefillTimersManger::LoginToQuorServicesWillBeCalled(bool willBeCalled) {
    if (willBeCalled) return;
    StartCoroutine(DelayedInitializationRoutine());
}

engine::Routine RefillTimersManger::DelayedInitializationRoutine() {
    co_await engine::WaitForSeconds(DelayedInitializationSeconds);
    DelayedInitialization();
}

void RefillTimersManger::DelayedInitialization() {
    bool authorized = false;
    // The injected answer wins even when it is false; with neither it nor a profile manager the
    // timers start without the server.
    if (_isAuthorized) {
        authorized = _isAuthorized();
    } else if (ProfileManager* profile = ProfileManager::Instance()) {
        authorized = profile->IsAutorized();
    }
    InitializeTimers(authorized);
}

void RefillTimersManger::ShowLowOnPopup(bool energy) {
    engine::Debug::Log("Need to show low on Popup");
    IRefillPopupGate* popups = Popups();
    if (!popups) return;
    if (energy) {
        popups->ShowEnergy();
    } else {
        popups->ShowFuel();
    }
}

}  // namespace mx
