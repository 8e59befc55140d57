#include "src/account/economy/RefillTimersManger.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "src/account/CurrencyFlush.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/currency/Currency.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/economy/IRefillPopupGate.h"
#include "src/account/economy/RefillTimer.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/QuorExt.h"

namespace mx {

namespace {
constexpr const char* kRefillFirstStart = "RefillFirstStart";
}

RefillTimersManger::RefillTimersManger(std::vector<RefillTimer*> timers, IRefillPopupGate* popups,
                                       ProfileServerCommands* commands, AccountLookup accounts)
    : RefillTimers(std::move(timers)), _popups(popups), _commands(commands), _accounts(std::move(accounts)) {}

Currency* RefillTimersManger::Account(CurrencyType type) const {
    if (_accounts) return _accounts(type);
    auto* controller = CurrencyController::Instance();
    return controller ? &controller->GetCurrencyByType(type) : nullptr;
}

void RefillTimersManger::Start() {
    const int firstStart = PrefsHelper::GetInt(kRefillFirstStart);
    if (Currency* energy = Account(CurrencyType::Energy)) energy->FillCompletely();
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
    if (getFlushFromServer && _commands) {
        // The timers stay as they are until the reply; a dropped request (no token) never answers.
        _commands->GetCurrenciesFlush([this](const std::string& text) {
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
    if (Currency* fuel = Account(CurrencyType::Fuel); fuel && fuel->Value() <= LowFuelLimit) ShowLowOnPopup(false);
}

void RefillTimersManger::ShowLowOnPopup(bool energy) {
    engine::Debug::Log("Need to show low on Popup");
    if (!_popups) return;
    if (energy) {
        _popups->ShowEnergy();
    } else {
        _popups->ShowFuel();
    }
}

}  // namespace mx
