/*
 * Keeps one whole-number balance and its optional capacity in the preference store, announces
 * changes through events and reports them through the strategies it was given. The balance is held
 * in memory once InitValue has loaded it, while the capacity is read from the store at every use.
 * Gains run through ApplyIncrease and payments through Decrease; both write with StoreValue before
 * UpdateServer reports the change. Purchases test both accounts first, then charge one and raise
 * the other. The sync methods take over the service's numbers without reporting them back, except
 * when a balance has to be cut to its capacity.
 */
#include "src/account/currency/Currency.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/StringUtil.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

Currency::Currency(std::string name, bool isTransaction, ChangeStrategy updateServerStrategy,
                   CapacityStrategy updateCapacityServerStrategy, int startedValue)
    : _name(std::move(name)),
      _startedValue(startedValue),
      _updateServerStrategy(std::move(updateServerStrategy)),
      _updateCapacityServerStrategy(std::move(updateCapacityServerStrategy)) {
    if (isTransaction) {
        _transactionPool = std::make_unique<TransactionPool>(std::string(PrefsKeys::TransactionsPrefix) + "_" + _name);
    }
}

// The queue is cloned, so the two accounts never share one pool object. Both keep the same name
// and therefore write to the same preference keys.
Currency::Currency(const Currency& other)
    : ForceLocked(other.ForceLocked),
      OnValueChange(other.OnValueChange),
      OnMaxValueChange(other.OnMaxValueChange),
      OnNotEnough(other.OnNotEnough),
      _name(other._name),
      _value(other._value),
      _startedValue(other._startedValue),
      _startedMaxValue(other._startedMaxValue),
      _updateServerStrategy(other._updateServerStrategy),
      _updateCapacityServerStrategy(other._updateCapacityServerStrategy),
      _isInit(other._isInit),
      _transactionPool(other._transactionPool ? std::make_unique<TransactionPool>(*other._transactionPool) : nullptr) {}

std::string Currency::BalanceKey() const {
    return PrefsKeys::Currency(_name);
}

std::string Currency::MaxValueKey() const {
    return _name + MaxValueSuffix;
}

void Currency::InitValue() {
    const std::string balanceKey = BalanceKey();
    if (PrefsHelper::HasKey(balanceKey)) {
        const int stored = PrefsHelper::GetInt(balanceKey);
        if (stored < 0) engine::Debug::LogError(engine::Str("Negative stored balance ", _name, " ", stored));
        // A negative stored balance counts as 0 in memory only; the store keeps the old number
        // until the next StoreValue.
        _value = std::max(0, stored);
    } else {
        set_Value(_startedValue);
    }
    // The default of -1 means no capacity: no key is written, and MaxValue stays empty unless a
    // key already exists.
    if (_startedMaxValue >= 0) {
        const std::string capacityKey = MaxValueKey();
        if (PrefsHelper::HasKey(capacityKey)) {
            set_MaxValue(PrefsHelper::GetInt(capacityKey));
        } else {
            // Written directly, so the first start raises no OnMaxValueChange, while loading an
            // existing capacity above does.
            PrefsHelper::SetInt(capacityKey, _startedMaxValue);
        }
    }
    if (_transactionPool) _transactionPool->CheckInitialize();
    _isInit = true;
}

void Currency::StoreValue(std::int64_t value) {
    // Callers pass 64-bit sums so that the clamp sees the true result: 2147483647 + 5 ends at
    // 2147483647 instead of wrapping to a negative number.
    _value = static_cast<int>(std::clamp<std::int64_t>(value, 0, MaxBalance));
    PrefsHelper::SetInt(BalanceKey(), _value);
    OnValueChange.Invoke(std::to_string(_value));
}

void Currency::set_Value(int value) {
    StoreValue(value);
}

std::optional<int> Currency::MaxValue() const {
    const std::string key = MaxValueKey();
    if (!PrefsHelper::HasKey(key)) return std::nullopt;
    return PrefsHelper::GetInt(key);
}

void Currency::set_MaxValue(std::optional<int> value) {
    if (!value || *value < 0) return;
    PrefsHelper::SetInt(MaxValueKey(), *value);
    OnMaxValueChange.Invoke(*value);
}

// Returns true when the operation must stop, so callers leave on true. Decrease relies on this
// check, because subtracting a negative count would raise the balance.
bool Currency::Refuse(const char* operation, int count, int price) const {
    if (count >= 0 && price >= 0) return false;
    engine::Debug::LogError(
        engine::Str(operation, " of ", _name, " refused: negative count ", count, " or price ", price));
    return true;
}

bool Currency::CheckIncrease(int count) const {
    if (static_cast<std::int64_t>(_value) + count > MaxBalance) return false;
    const auto capacity = MaxValue();
    if (!capacity) return true;
    // Tests only the present balance, not the sum: 100 of 100 passes, 101 of 100 fails.
    // ApplyIncrease has already cut the count to the free room by then.
    return _value <= *capacity;
}

bool Currency::CheckDecrease(int count) const {
    return static_cast<std::int64_t>(_value) - count >= 0;
}

bool Currency::ApplyIncrease(int count, bool upload) {
    if (Refuse("Increase", count, 0)) return false;
    const auto capacity = MaxValue();
    // With 90 of 100, a count of 30 becomes 10. With 120 of 100 the room is negative, so the count
    // becomes 0 and CheckIncrease then refuses. At exactly 100 the call succeeds with a change of
    // 0.
    if (capacity) count = std::max(0, std::min(count, *capacity - _value));
    if (!CheckIncrease(count)) return false;
    if (ForceLocked) count = 0;
    StoreValue(static_cast<std::int64_t>(_value) + count);
    if (upload) UpdateServer(count);
    return true;
}

bool Currency::Increase(int count) {
    return ApplyIncrease(count, true);
}

bool Currency::IncreaseWithoutServerUpdate(int count) {
    return ApplyIncrease(count, false);
}

bool Currency::Decrease(int count) {
    if (Refuse("Decrease", count, 0)) return false;
    engine::Debug::Log(engine::Str("Decrease", _name, count));
    bool result = true;
    if (!CheckDecrease(count)) {
        OnNotEnough.Invoke();
        // A short balance does not return here; with a count of 0 the rest still runs, so
        // listeners and the strategy hear of the failed payment.
        count = 0;
        result = false;
    }
    if (ForceLocked) count = 0;
    StoreValue(static_cast<std::int64_t>(_value) - count);
    UpdateServer(-count);
    return result;
}

bool Currency::FillCompletely() {
    const auto capacity = MaxValue();
    if (!capacity) return false;
    // Taken before StoreValue, which moves the balance and would leave a difference of 0 to
    // report.
    const int room = *capacity - _value;
    if (room <= 0) return false;
    StoreValue(*capacity);
    UpdateServer(room);
    return true;
}

bool Currency::Increase(Currency& payment, int count, int price) {
    if (Refuse("Purchase", count, price)) return false;
    const auto capacity = MaxValue();
    // Units bought for an account already at its capacity would be clamped away after the charge.
    const bool hasRoom = count == 0 || !capacity || _value < *capacity;
    // All conditions are settled before the first change, because a payment already taken is not
    // given back here. The room test is needed as CheckIncrease accepts a balance that equals the
    // capacity.
    if (payment.CheckDecrease(price) && CheckIncrease(count) && hasRoom) {
        payment.Decrease(price);
        Increase(count);
        return true;
    }
    if (!hasRoom) engine::Debug::Log(engine::Str("Purchase of ", _name, " refused: already at capacity ", *capacity));
    payment.OnNotEnough.Invoke();
    return false;
}

bool Currency::IncreaseMaxValue(Currency& payment, int count, int price) {
    if (Refuse("Capacity purchase", count, price)) return false;
    // Checked ahead of the payment, so that the IncreaseMaxValue call after the charge does not
    // refuse for want of a capacity.
    if (!MaxValue()) {
        engine::Debug::LogError("Capacity purchase of " + _name + " refused: the account has no capacity");
        return false;
    }
    if (!payment.CheckDecrease(price)) {
        payment.OnNotEnough.Invoke();
        return false;
    }
    payment.Decrease(price);
    IncreaseMaxValue(count);
    return true;
}

bool Currency::IncreaseMaxValue(int count) {
    if (Refuse("IncreaseMaxValue", count, 0)) return false;
    const auto capacity = MaxValue();
    if (!capacity) {
        engine::Debug::LogError("IncreaseMaxValue of " + _name + " refused: the account has no capacity");
        return false;
    }
    engine::Debug::Log(engine::Str("Increase on ", count));
    const int newCapacity =
        static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(*capacity) + count, MaxBalance));
    set_MaxValue(newCapacity);
    engine::Debug::Log(engine::Str("MaxValue incresed ", newCapacity));
    // Stored directly instead of through Increase, so the gain is reported once, together with the
    // capacity, and not as a separate balance change. With 40 of 100, a count of 20 gives 60 of
    // 120.
    StoreValue(static_cast<std::int64_t>(_value) + count);
    engine::Debug::Log(engine::Str("Value incresed ", _value));
    UpdateServerCapacity(count, newCapacity);
    return true;
}

void Currency::SyncValue(bool& hasChanged, int value) {
    if (value < 0) engine::Debug::LogError(engine::Str("Negative value from server ", _name, " ", value));
    // Compared before set_Value overwrites the balance. The flag is only ever raised, so one flag
    // can collect the result of several accounts; a new balance of 0 does not raise it.
    if (value != _value && value > 0) hasChanged = true;
    set_Value(value);
}

void Currency::SyncMaxValue(bool& hasChanged, int capacity) {
    const auto current = MaxValue();
    if (!current || *current != capacity) hasChanged = true;
    set_MaxValue(capacity);
    // Read again because set_MaxValue ignores a negative capacity, and the old one then still
    // applies. A balance of 120 under a capacity of 100 leads to Decrease(20).
    const auto now = MaxValue();
    if (now && *now < _value) Decrease(_value - *now);
}

void Currency::UpdateServer(int change) {
    if (_transactionPool) {
        CurrencyTransaction transaction;
        transaction.Id = _transactionPool->NextId();
        transaction.Value = change;
        _transactionPool->Add(std::move(transaction));
    }
    // An account may be built without a strategy, and calling an empty std::function would throw.
    if (_updateServerStrategy) _updateServerStrategy(_name, change);
}

void Currency::UpdateServerCapacity(int change, int capacity) {
    if (_updateCapacityServerStrategy) _updateCapacityServerStrategy(_name, change, capacity);
}

}  // namespace mx
