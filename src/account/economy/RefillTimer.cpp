/*
 * Runs one currency's refill as a state machine that ProcessTimer advances by one state per call,
 * so it has to be called repeatedly after Initialize. Account listeners do no work beyond sending
 * the state back to the condition check, which recomputes the target. The target is written to the
 * store on each check and read back when the service gave no start, so a balance change in
 * mid-countdown does not restart the wait. A refill either fills the account at once or runs
 * alongside an animation that moves the top bar slider step by step.
 */
#include "src/account/economy/RefillTimer.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/account/currency/Currency.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/account/economy/IRefillView.h"
#include "src/account/economy/IUtcClock.h"
#include "src/account/economy/RefillValues.h"

namespace mx {

using Store = engine::storage::PlayerPrefs;

RefillTimer::RefillTimer(CurrencyType currencyType, IRefillView* uiItem, ITopBarSliders* sliders,
                         const IUtcClock* clock, AccountLookup accounts)
    : _currencyType(currencyType), _uiItem(uiItem), _sliders(sliders), _clock(clock), _accounts(std::move(accounts)) {}

RefillTimer::~RefillTimer() {
    // The listeners stay on the account but find a null timer and do nothing; the account is not
    // touched here because it may already be gone.
    if (_link) _link->timer = nullptr;
}

Currency* RefillTimer::Account() const {
    if (_accounts) return _accounts(_currencyType);
    auto* controller = CurrencyController::Instance();
    return controller ? &controller->GetCurrencyByType(_currencyType) : nullptr;
}

std::string RefillTimer::PrefsId() const {
    return RefillValues::GetPrefsKeyByCurrencyType(_currencyType);
}

float RefillTimer::_minutesForRefill() const {
    return RefillValues::GetRefillTimeByCurrencyType(_currencyType);
}

void RefillTimer::Unsubscribe(Currency* liveAccount) {
    if (_link) _link->timer = nullptr;  // earlier listeners do nothing from now on
    // The old pointer may dangle, so it is compared with the account just looked up, and listeners
    // are removed only when the two match. Otherwise cutting the link is what silences them.
    if (_subscribed && _subscribed == liveAccount) {
        liveAccount->OnValueChange.Remove(_valueListener);
        liveAccount->OnMaxValueChange.Remove(_maxListener);
    }
    _subscribed = nullptr;
}

void RefillTimer::Initialize(std::optional<CurrencyFlush> flush) {
    if (_uiItem) _uiItem->Init(this);
    _flush = std::move(flush);
    Currency* account = Account();
    // Must run before the new link is made: it cuts the current link, and calling Initialize twice
    // would otherwise leave two live sets of listeners.
    Unsubscribe(account);
    if (account) {
        _link = std::make_shared<Link>(Link{this});
        // The lambda shares ownership of the link and not of the timer, so it can still run after
        // the timer has gone.
        auto recheck = [link = _link] {
            if (link->timer) link->timer->_refillTimerState = RefillTimerState::CheckTimerConditions;
        };
        _valueListener = account->OnValueChange.Add([recheck](const std::string&) { recheck(); });
        _maxListener = account->OnMaxValueChange.Add([recheck](int) { recheck(); });
        _subscribed = account;
    }
    _refillTimerState = RefillTimerState::CheckTimerConditions;
    _initialized = true;
}

void RefillTimer::SetFromPrefs() {
    const std::string stored = Store::GetString(PrefsId());
    // With no running target, a full refill time starts now: 600 seconds give now + 600,000 ms.
    if (stored.empty() || stored == RefillValues::Cancelled) {
        _whenRefillShouldBeStarted =
            _clock->NowMilliseconds() +
            static_cast<std::int64_t>(RefillValues::GetRefillSecondsByCurrencyType(_currencyType)) * 1000;
        return;
    }
    try {
        // stoll throws on text that does not start with a number and on values too large for 64
        // bits; both end in the handler below.
        _whenRefillShouldBeStarted = std::stoll(stored);
    } catch (const std::exception&) {
        // A damaged stored target restarts the countdown rather than stopping the timer.
        engine::Debug::LogError("Refill target unreadable under " + PrefsId() + ": " + stored);
        _whenRefillShouldBeStarted =
            _clock->NowMilliseconds() +
            static_cast<std::int64_t>(RefillValues::GetRefillSecondsByCurrencyType(_currencyType)) * 1000;
    }
}

void RefillTimer::ProcessTimer() {
    if (!_initialized) return;
    Currency* account = Account();
    if (!account) return;
    const std::int64_t now = _clock->NowMilliseconds();
    switch (_refillTimerState) {
        case RefillTimerState::None:
            break;
        case RefillTimerState::CheckTimerConditions: {
            // A balance equal to the largest cost still refills; only a higher one cancels.
            if (account->Value() > CurrenciesCostsHolder::MaxByType(_currencyType)) {
                _refillTimerState = RefillTimerState::CancelAndHide;
                break;
            }
            if (_uiItem) _uiItem->Show();
            // A start given by the service wins over the stored target. A start of 1,000,000 ms
            // with 600 seconds of refill gives 1,600,000 ms, which may already be past; the refill
            // then follows within the next few calls.
            const auto start = _flush ? _flush->GetByType(_currencyType) : std::nullopt;
            if (start) {
                _whenRefillShouldBeStarted =
                    *start +
                    static_cast<std::int64_t>(RefillValues::GetRefillSecondsByCurrencyType(_currencyType)) * 1000;
            } else {
                SetFromPrefs();
            }
            // Both branches above have set the target, which is why the countdown states may
            // dereference it unchecked.
            Store::SetString(PrefsId(), std::to_string(*_whenRefillShouldBeStarted));
            const auto capacity = account->MaxValue();
            // A capacity of 100 and a balance of 30 show "+70"; without a capacity only "+" is
            // shown.
            if (_uiItem) _uiItem->SetValueText(capacity ? "+" + std::to_string(*capacity - account->Value()) : "+");
            _refillTimerState = RefillTimerState::StartCountdown;
            break;
        }
        case RefillTimerState::StartCountdown:
            if (_uiItem) _uiItem->UpdateTimerText(*_whenRefillShouldBeStarted - now, _minutesForRefill());
            _refillTimerState = RefillTimerState::Countdown;
            break;
        case RefillTimerState::Countdown:
            if (_uiItem) _uiItem->UpdateTimerText(*_whenRefillShouldBeStarted - now, _minutesForRefill());
            // At exactly the target time the countdown still holds; the refill starts on a later
            // call.
            if (now > *_whenRefillShouldBeStarted) _refillTimerState = RefillTimerState::StartRefill;
            break;
        case RefillTimerState::StartRefill: {
            // An account without a capacity, or one at or above it, gives 0, so a refill never
            // lowers a balance.
            const int amount = std::max(0, account->MaxValue().value_or(account->Value()) - account->Value());
            // Halved because one item stands for two units: an amount of 1 would launch none, and
            // no last arrival would come to end the animation.
            if (_uiItem && _uiItem->IsActiveInScene() && amount / 2 > 0) {
                // Locked before the increase below, so the slider follows the landing items and
                // not the balance, which is full at once.
                if (_sliders) _sliders->LockSliderChangeByCurrencyType(_currencyType, true);
                _uiItem->ProcessRefill(amount, [this](bool last) { OnArrived(last); });
                account->Increase(amount);
                // The increase raised the balance listener; the animation state wins until the items land.
                _refillTimerState = RefillTimerState::RefillAnimation;
            } else {
                // Nothing to fly (hidden view, or fewer than two units): fill at once and look again,
                // so the top bar is never left locked.
                if (amount > 0) account->Increase(amount);
                FinishRefill(*account);
            }
            break;
        }
        case RefillTimerState::RefillAnimation:
            // If the view is hidden in mid-flight, the slider is set straight to the balance,
            // since the account was already filled.
            if (!_uiItem || !_uiItem->IsActiveInScene()) FinishRefill(*account);
            break;
        case RefillTimerState::CancelAndHide:
            // Repeats on each call until a listener or Initialize asks for a new check.
            if (_uiItem) _uiItem->Hide();
            break;
        default:
            engine::Debug::LogError("Refill timer state out of range: " +
                                    std::to_string(static_cast<int>(_refillTimerState)));
            // An unknown value recovers by starting again from the conditions.
            _refillTimerState = RefillTimerState::CheckTimerConditions;
            break;
    }
}

void RefillTimer::FinishRefill(Currency& account) {
    if (_sliders) {
        _sliders->LockSliderChangeByCurrencyType(_currencyType, false);
        // Set after unlocking, so the slider shows the real balance whatever the animation had
        // reached.
        _sliders->SetSliderValueByCurrencyType(_currencyType, account.Value());
    }
    _refillTimerState = RefillTimerState::CheckTimerConditions;
}

void RefillTimer::OnArrived(bool last) {
    // Two units per item match the launch of amount / 2 items: 10 units fly as 5 items and add 10.
    if (_sliders) _sliders->IncreaseSliderValueByCurrencyType(_currencyType, 2);
    if (!last) return;
    _refillTimerState = RefillTimerState::CheckTimerConditions;
    if (_sliders) _sliders->LockSliderChangeByCurrencyType(_currencyType, false);
}

}  // namespace mx
