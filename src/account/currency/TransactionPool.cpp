/*
 * Holds one user's unconfirmed changes in memory and mirrors them as JSON in the preferences. Add
 * and RemoveRange bind the queue, change the list and then save it, while GetForUpload only sets
 * marks in memory, which Initialize resets after a load. RemoveStored edits a stored list directly
 * and touches no pool object.
 */
#include "src/account/currency/TransactionPool.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/text/UnixTime.h"
#include "src/account/PendingPosts.h"
#include "src/frame/JsonCodec.h"
#include "src/frame/PrefsHelper.h"

namespace mx {

namespace {

// The id's number, or 0 for a text that is not one (ids made elsewhere are kept as they are).
std::int64_t IdNumber(const std::string& id) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole text must be a number that fits: "12a" and a value too large for 64 bits both give
    // 0.
    if (error != std::errc() || end != id.data() + id.size()) return 0;
    return value;
}

}  // namespace

TransactionPool::TransactionPool(std::string prefix) : _prefsIdPrefix(std::move(prefix)) {}

std::string TransactionPool::KeyFor(const std::string& prefix, const std::string& userId) {
    return prefix + "_" + userId;
}

std::string TransactionPool::SignedInUser() {
    return PendingPosts::SignedInUser();
}

bool TransactionPool::CheckInitialize() {
    const std::string userId = SignedInUser();
    if (userId.empty()) return false;
    // The same user returning after a sign-out keeps the list in memory, with its hand-out marks,
    // and nothing is loaded again.
    if (!_fbId.empty() && _fbId == userId) return true;
    _fbId = userId;
    // Set before Initialize, which loads from this key.
    _prefsId = KeyFor(_prefsIdPrefix, _fbId);
    Initialize();
    return true;
}

CurrencyTransactions TransactionPool::Load(const std::string& key) {
    const std::string text = PrefsHelper::GetString(key);
    if (text.empty()) return {};
    if (auto stored = JsonCodec::JsonDecode<CurrencyTransactions>(text)) return std::move(*stored);
    // Keep what could not be read rather than overwrite it with the next save.
    engine::Debug::LogError("Unreadable transaction queue " + key + ", starting an empty one");
    PrefsHelper::SetString(key + "_Unreadable", text);
    return {};
}

void TransactionPool::Initialize() {
    _transactionsSerializable = CurrencyTransactions();
    if (_prefsId.empty()) return;
    _transactionsSerializable = Load(_prefsId);
    // Stored transactions were not handed out in this run: all are due.
    for (auto& transaction : _transactionsSerializable.Transactions) {
        transaction.LastUpload = 0.0f;
        transaction.HandedOut = false;
    }
}

void TransactionPool::Add(CurrencyTransaction transaction) {
    if (!CheckInitialize()) return;
    // Already older than the interval: added at 10 s it gets 7 s, an age of 3 s against the limit
    // of 2 s.
    transaction.LastUpload = engine::Time::time() - _expiredTime - 1.0f;
    transaction.HandedOut = false;
    _transactionsSerializable.Transactions.push_back(std::move(transaction));
    Save();
}

std::vector<CurrencyTransactionDTO> TransactionPool::GetForUpload() {
    std::vector<CurrencyTransactionDTO> due;
    if (!CheckInitialize()) return due;
    const float now = engine::Time::time();
    for (auto& transaction : _transactionsSerializable.Transactions) {
        // An entry handed out at 10 s is skipped at 12 s and due at 12.5 s. The flag is needed
        // besides the time: a loaded entry has LastUpload 0, which at 1 s of game time would look
        // recent.
        if (transaction.HandedOut && now - transaction.LastUpload <= _expiredTime) continue;
        transaction.LastUpload = now;
        transaction.HandedOut = true;
        due.push_back(CurrencyTransactionDTO{transaction.Id, transaction.Value});
    }
    return due;
}

bool TransactionPool::RemoveFrom(std::vector<CurrencyTransaction>& list, const std::vector<std::string>& ids) {
    const std::size_t before = list.size();
    // Searches afresh for each id, since erasing invalidates iterators; an id not in the list is
    // passed over.
    for (const auto& id : ids) {
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const CurrencyTransaction& t) { return t.Id == id; });
        if (found != list.end()) list.erase(found);
    }
    return list.size() != before;
}

void TransactionPool::RemoveRange(const std::vector<std::string>& ids) {
    if (!CheckInitialize()) return;
    if (RemoveFrom(_transactionsSerializable.Transactions, ids)) Save();
}

void TransactionPool::Remove(const std::string& id) {
    RemoveRange({id});
}

void TransactionPool::RemoveStored(const std::string& prefix, const std::string& userId,
                                   const std::vector<std::string>& ids) {
    if (userId.empty()) return;
    const std::string key = KeyFor(prefix, userId);
    CurrencyTransactions stored = Load(key);
    // An unreadable stored text loads as an empty list, so nothing is removed and the text is not
    // overwritten.
    if (RemoveFrom(stored.Transactions, ids)) PrefsHelper::SetString(key, JsonCodec::JsonEncode(stored));
}

void TransactionPool::Clear() {
    // The bound user stays the same, so the list is not loaded again, and the next save stores it
    // without the cleared entries.
    _transactionsSerializable.Transactions.clear();
}

void TransactionPool::Save() {
    // Binding first keeps the list and the key together: after a change of user, the new user's
    // list is loaded before anything is written under that key.
    if (!CheckInitialize()) return;
    PrefsHelper::SetString(_prefsId, JsonCodec::JsonEncode(_transactionsSerializable));
}

std::string TransactionPool::NextId() {
    CheckInitialize();
    std::int64_t id = engine::text::UnixTime::NowMilliseconds();
    // With the clock at 1000 and 1000 issued last, the id becomes 1001; if the queue also holds
    // "1005", the loop below raises it to 1006.
    id = std::max(id, _lastIssued + 1);
    for (const auto& transaction : _transactionsSerializable.Transactions)
        id = std::max(id, IdNumber(transaction.Id) + 1);
    _lastIssued = id;
    return std::to_string(id);
}

}  // namespace mx
