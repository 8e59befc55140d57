#pragma once
// One currency's refill: while the account holds no more than the largest cost of its kind, counts
// down to a UTC target (the service's refill start plus the refill time, else the stored target) and
// then fills the account to its capacity. Targets are absolute instants, so time with the app closed
// counts. Main thread only; account listeners only set the state, ProcessTimer does the work.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "src/account/protocol/CurrencyFlush.h"
#include "src/account/protocol/CurrencyType.h"
#include "src/account/economy/RefillTimerState.h"

namespace mx {

class Currency;
class IRefillView;
class ITopBarSliders;
class IUtcClock;

class RefillTimer {
public:
    using AccountLookup = std::function<Currency*(CurrencyType)>;

    RefillTimer(CurrencyType currencyType, IRefillView* uiItem, ITopBarSliders* sliders, const IUtcClock* clock,
                AccountLookup accounts = {});
    ~RefillTimer();
    RefillTimer(const RefillTimer&) = delete;
    RefillTimer& operator=(const RefillTimer&) = delete;

    void Initialize(std::optional<CurrencyFlush> flush);
    void ProcessTimer();
    void SetFromPrefs();

    std::string PrefsId() const;
    float _minutesForRefill() const;

    RefillTimerState State() const { return _refillTimerState; }
    std::optional<std::int64_t> Target() const { return _whenRefillShouldBeStarted; }
    bool Initialized() const { return _initialized; }
    CurrencyType Type() const { return _currencyType; }
    IRefillView* View() const { return _uiItem; }

private:
    Currency* Account() const;
    void Unsubscribe(Currency* liveAccount);
    void OnArrived(bool last);
    void FinishRefill(Currency& account);

    CurrencyType _currencyType;
    IRefillView* _uiItem;
    ITopBarSliders* _sliders;
    const IUtcClock* _clock;
    AccountLookup _accounts;
    std::optional<CurrencyFlush> _flush;
    bool _initialized = false;
    std::optional<std::int64_t> _whenRefillShouldBeStarted;  // milliseconds since 1970 UTC
    RefillTimerState _refillTimerState = RefillTimerState::None;

    // The account listeners reach the timer through this link, which the timer cuts when it goes: the
    // account may outlive the timer, or go first with its scene, so neither side holds the other.
    struct Link {
        RefillTimer* timer = nullptr;
    };
    std::shared_ptr<Link> _link;
    Currency* _subscribed = nullptr;  // compared only, never dereferenced unless just looked up
    engine::Delegate<void(const std::string&)> _valueListener;
    engine::Delegate<void(int)> _maxListener;
};

}  // namespace mx
