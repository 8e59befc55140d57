#pragma once
// Drives the refill timers: initialises them after login (with the service's refill starts when asked),
// steps them every frame, fills the accounts at start and asks for the low-fuel offer.
#include <functional>
#include <vector>

#include "src/account/CurrencyType.h"

namespace mx {

class Currency;
class IRefillPopupGate;
class ProfileServerCommands;
class RefillTimer;

class RefillTimersManger {
public:
    using AccountLookup = std::function<Currency*(CurrencyType)>;
    static constexpr int LowFuelLimit = 40;

    RefillTimersManger(std::vector<RefillTimer*> timers, IRefillPopupGate* popups, ProfileServerCommands* commands,
                       AccountLookup accounts = {});

    // Energy is filled on every start, fuel on the first start of the install only.
    void Start();
    void Update();
    void InitializeTimers(bool getFlushFromServer);
    // After each completed authorization with login sync.
    void OnProfileSyncComplete() { InitializeTimers(true); }
    void ShowLowOnPopup(bool energy);

    std::vector<RefillTimer*> RefillTimers;

private:
    Currency* Account(CurrencyType type) const;

    IRefillPopupGate* _popups;
    ProfileServerCommands* _commands;
    AccountLookup _accounts;
};

}  // namespace mx
