#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/account/protocol/CurrencyTransactionDTO.h"
#include "src/account/currency/CurrencyTransactions.h"

namespace mx {

// The stored queue of one account's changes (coins or gems) that the game service has not confirmed,
// kept per signed-in user under "Transactions__<account>_<user id>". A change is in the store before
// its upload starts, so it survives a restart or a killed process; the service applies each id once,
// and only confirmed ids are forgotten. Hands out due transactions at most once per 2 s of game time.
//
// Every operation first binds the queue to the signed-in user (CheckInitialize) and does nothing while
// no user id is known. Main thread only.
class TransactionPool {
public:
    // prefix: "Transactions__" followed by the account name.
    explicit TransactionPool(std::string prefix);

    // The resend interval, seconds of game time.
    static constexpr float _expiredTime = 2.0f;

    // Binds the queue to the signed-in user: false while none is known; the same user: true; a new or
    // other user: the queue now holds that user's stored list (the previous user's list stays stored).
    bool CheckInitialize();
    // Clears the list and loads the bound user's stored list. A stored text that cannot be read starts
    // an empty list; the text is kept aside under the key followed by "_Unreadable".
    void Initialize();
    // Appends a transaction that is due at once and stores the queue.
    void Add(CurrencyTransaction transaction);
    // The due transactions in list order (never handed out in this run, or handed out more than 2 s
    // ago); each is marked handed out now.
    std::vector<CurrencyTransactionDTO> GetForUpload();
    // Forgets confirmed transactions: the first match of each id; stores the queue when it shrank.
    void RemoveRange(const std::vector<std::string>& ids);
    void Remove(const std::string& id);
    // Empties the list in memory only.
    void Clear();
    void Save();

    // The id of a change made now: the current UTC milliseconds, raised above every id this queue holds
    // or issued before, so that two changes within one millisecond stay two changes for the service.
    std::string NextId();

    const std::string& Prefix() const { return _prefsIdPrefix; }
    // The user id the queue is bound to ("" while unbound).
    const std::string& BoundUser() const { return _fbId; }
    const std::vector<CurrencyTransaction>& Transactions() const { return _transactionsSerializable.Transactions; }

    // The store key of a user's queue.
    static std::string KeyFor(const std::string& prefix, const std::string& userId);
    // Forgets confirmed ids in the stored queue of a user (for a confirmation that arrives after the
    // queue in memory was rebound to someone else, or with no queue alive).
    static void RemoveStored(const std::string& prefix, const std::string& userId, const std::vector<std::string>& ids);

    // The signed-in user's id as text ("" before the sign-in or while quitting).
    static std::string SignedInUser();

private:
    static CurrencyTransactions Load(const std::string& key);
    static bool RemoveFrom(std::vector<CurrencyTransaction>& list, const std::vector<std::string>& ids);

    std::string _prefsIdPrefix;
    std::string _fbId;
    std::string _prefsId;
    CurrencyTransactions _transactionsSerializable;
    std::int64_t _lastIssued = 0;
};

}  // namespace mx
