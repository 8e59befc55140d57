#pragma once
// Drives the refill timers: initialises them after each login (with the service's refill starts),
// steps them every frame, fills the accounts at start and asks for the low-fuel offer. A scene
// component next to the top bar; its timers are configured on it (AddTimer) or handed over by pointer.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "src/account/protocol/CurrencyType.h"

namespace mx {

class AutorizationProcessComplete;
class Currency;
class IRefillPopupGate;
class ProfileServerCommands;
class RefillTimer;

class RefillTimersManger : public engine::MonoBehaviour {
public:
    using AccountLookup = std::function<Currency*(CurrencyType)>;
    static constexpr int LowFuelLimit = 40;
    static constexpr float DelayedInitializationSeconds = 0.5f;

    // popups: the popup gate in the service container when null. commands: the backend client when
    // null. isAuthorized: the profile manager's answer when left empty.
    RefillTimersManger(std::vector<RefillTimer*> timers = {}, IRefillPopupGate* popups = nullptr,
                       ProfileServerCommands* commands = nullptr, AccountLookup accounts = {},
                       std::function<bool()> isAuthorized = {});
    ~RefillTimersManger() override;
    RefillTimersManger(const RefillTimersManger&) = delete;

    // A timer the manager keeps for its whole life.
    RefillTimer* AddTimer(std::unique_ptr<RefillTimer> timer);

    // Hides every timer's view and listens for completed authorizations.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Energy is filled on every start, fuel on the first start of the install only.
    void Start() override;
    void Update() override;

    void InitializeTimers(bool getFlushFromServer);
    // After each completed authorization with login sync.
    void OnProfileSyncComplete(const AutorizationProcessComplete&) { InitializeTimers(true); }
    // The social start-up's answer; false means no account login follows, so the timers start anyway.
    void LoginToQuorServicesWillBeCalled(bool willBeCalled);
    void DelayedInitialization();
    void ShowLowOnPopup(bool energy);

    std::vector<RefillTimer*> RefillTimers;

private:
    Currency* Account(CurrencyType type) const;
    ProfileServerCommands* Commands() const;
    IRefillPopupGate* Popups() const;
    void AddListener();
    void RemoveListener();
    engine::Routine DelayedInitializationRoutine();

    IRefillPopupGate* _popups;
    ProfileServerCommands* _commands;
    AccountLookup _accounts;
    std::function<bool()> _isAuthorized;
    std::vector<std::unique_ptr<RefillTimer>> _ownedTimers;
    bool _listening = false;
    // Cleared when the manager goes, so a late flush reply touches nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace mx
