#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "src/account/currency/TransactionPool.h"
#include "src/frame/HelperEvents.h"

namespace mx {

// One balance of the player (coins, gems, energy, fuel, a division's trophies...): a whole number kept
// in the preference store under "<name>_Coin", always 0..2147483647 after a store, with an optional
// capacity under "<name>_MaxValue". Every balance change runs in one order: the balance is stored, then
// OnValueChange is raised, then the change is reported through the change strategy (coins and gems also
// queue it in their TransactionPool first, before the upload starts).
//
// The account never talks to the network itself: its holder hands it the strategies. Bad arguments (a
// negative count or price) are logged as errors and refused; nothing throws. Main thread only;
// listeners run synchronously inside the changing call, after the store and before the upload.
class Currency {
public:
    using ChangeStrategy = std::function<void(const std::string& name, int change)>;
    using CapacityStrategy = std::function<void(const std::string& name, int change, int capacity)>;

    // The new balance as decimal text.
    class CoinChangeEvent : public engine::Event<const std::string&> {};

    static constexpr int MaxBalance = 2147483647;
    static constexpr const char* MaxValueSuffix = "_MaxValue";

    Currency(std::string name, bool isTransaction, ChangeStrategy updateServerStrategy,
             CapacityStrategy updateCapacityServerStrategy, int startedValue);
    Currency(const Currency& other);
    Currency& operator=(const Currency&) = delete;

    // Loads the stored balance (or stores the starting value), writes the starting capacity at the first
    // start, binds the transaction queue to the signed-in user.
    void InitValue();

    int Value() const { return _value; }
    // Clamped to 0..2147483647, stored, then OnValueChange.
    void set_Value(int value);
    // The stored capacity; nothing when the account has none.
    std::optional<int> MaxValue() const;
    // Stores a present capacity of 0 or more and raises OnMaxValueChange; anything else is ignored.
    void set_MaxValue(std::optional<int> value);

    // Adds up to the room left under the capacity and uploads. False (nothing changes) for a negative
    // count, a sum past the maximum, or a balance above the capacity.
    bool Increase(int count);
    // The same without upload and without queue entry.
    bool IncreaseWithoutServerUpdate(int count);
    // Takes count. When the balance is short: OnNotEnough, the unchanged balance is stored and announced
    // and a change of 0 is reported (a trophy account thereby reports a lost race), and false.
    bool Decrease(int count);
    // Raises the balance to the capacity and uploads the difference; false without capacity or room.
    bool FillCompletely();
    bool CheckIncrease(int count) const;
    bool CheckDecrease(int count) const;

    // Buys count units of this account for price units of payment. Refused (nothing charged, OnNotEnough
    // of the payment account, false) when the payment account cannot pay, this account cannot take the
    // units, or it is already at its capacity, so a purchase never charges for nothing.
    bool Increase(Currency& payment, int count, int price);
    // Buys count units of capacity; refused in the same way when payment cannot pay. An account without
    // capacity refuses without charging.
    bool IncreaseMaxValue(Currency& payment, int count, int price);
    // Raises capacity and balance by count; uploads the change and the new capacity. An account without
    // capacity refuses (false, nothing changes).
    bool IncreaseMaxValue(int count);

    // Takes the service's balance (a negative one is logged and stored as 0); hasChanged is raised when
    // it differs and is above 0.
    void SyncValue(bool& hasChanged, int value);
    // Takes the service's capacity; hasChanged when there was none or it differs. A balance above the new
    // capacity is cut down to it (uploaded as a negative change).
    void SyncMaxValue(bool& hasChanged, int capacity);

    void UpdateServer(int change);
    void UpdateServerCapacity(int change, int capacity);

    const std::string& Name() const { return _name; }
    bool IsInit() const { return _isInit; }
    // Nothing for accounts without queue.
    TransactionPool* GetTransactionPool() { return _transactionPool.get(); }
    const TransactionPool* GetTransactionPool() const { return _transactionPool.get(); }

    // Scene-configured values.
    int StartedValue() const { return _startedValue; }
    void set_StartedValue(int value) { _startedValue = value; }
    int StartedMaxValue() const { return _startedMaxValue; }
    void set_StartedMaxValue(int value) { _startedMaxValue = value; }
    // While true, increases and decreases change nothing but are still stored and uploaded as 0.
    bool ForceLocked = false;

    std::string BalanceKey() const;
    std::string MaxValueKey() const;

    CoinChangeEvent OnValueChange;
    Helper::IntVantraEvent OnMaxValueChange;
    engine::Event<> OnNotEnough;

private:
    void StoreValue(std::int64_t value);
    bool ApplyIncrease(int count, bool upload);
    bool Refuse(const char* operation, int count, int price) const;

    std::string _name;
    int _value = 0;
    int _startedValue = 0;
    int _startedMaxValue = -1;
    ChangeStrategy _updateServerStrategy;
    CapacityStrategy _updateCapacityServerStrategy;
    bool _isInit = false;
    std::unique_ptr<TransactionPool> _transactionPool;
};

}  // namespace mx
