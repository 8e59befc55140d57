/*
 * Keeps the trophies of one discipline as a Currency account per division and stores the list of
 * division numbers. The strategy given to each account reports a change through
 * ProfileCurrencyUploads, and the service's answer comes back through SyncValue. A division's
 * value event is passed on as the new sum and as that division's own value. The account callbacks
 * capture the address of this object, so it must stay in place while they can run.
 */
#include "src/account/currency/TrophiesCurrency.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/StringUtil.h"
#include "src/account/currency/ProfileCurrencyUploads.h"
#include "src/frame/JsonCodec.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

TrophiesCurrency::TrophiesCurrency(std::string name, LevelDisciplineMode discipline, bool isTransaction)
    : _name(std::move(name)), _discipline(discipline), _isTransaction(isTransaction) {}

// The division accounts are not copied, because their callbacks point to the object that made
// them; the copy starts without any.
TrophiesCurrency::TrophiesCurrency(const TrophiesCurrency& other)
    : OnValueChange(other.OnValueChange),
      OnChildValueChange(other.OnChildValueChange),
      _name(other._name),
      _discipline(other._discipline),
      _isTransaction(other._isTransaction) {}

std::unique_ptr<Currency> TrophiesCurrency::MakeDivision(int key) {
    return std::make_unique<Currency>(
        _name + std::to_string(key), _isTransaction,
        [this, key](const std::string&, int change) { UpdateServerStrategy(key, change); }, nullptr, 0);
}

void TrophiesCurrency::Initialize() {
    const std::string key = PrefsKeys::Currency(_name);
    if (PrefsHelper::HasKey(key)) {
        // The numbers are decoded in full before the first Add, since each Add rewrites the same
        // stored list.
        if (auto keys = JsonCodec::JsonDecode<std::vector<int>>(PrefsHelper::GetString(key))) {
            for (const int division : *keys) Add(division, MakeDivision(division));
        }
    }
    _isInit = true;
}

Currency& TrophiesCurrency::Get(int key) {
    auto found = _trophies.find(key);
    if (found == _trophies.end()) {
        Add(key, MakeDivision(key));
        found = _trophies.find(key);
    }
    return *found->second;
}

void TrophiesCurrency::Add(int key, std::unique_ptr<Currency> account) {
    if (!account) return;
    if (!account->IsInit()) account->InitValue();
    // The first account of a division stays, and a second one for the same key is dropped.
    if (_trophies.contains(key)) return;
    // The reference is taken before the move, after which the pointer is empty; the account itself
    // does not change its address.
    Currency& added = *account;
    _trophies.emplace(key, std::move(account));
    SaveNumbers();
    // Subscribed after InitValue, so loading the stored value raises no event through this
    // handler.
    added.OnValueChange.Add([this, key](const std::string& value) { CurrencyValueChange(key, value); });
}

int TrophiesCurrency::GetSum() const {
    // Summed in 64 bits: two divisions of 2000000000 make 4000000000, which is returned as
    // 2147483647 instead of overflowing.
    std::int64_t sum = 0;
    for (const auto& [key, account] : _trophies) sum += account->Value();
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int TrophiesCurrency::GetViewSum() const {
    const int sum = GetSum();
    if (sum < 0) engine::Debug::LogError(engine::Str("get negative trophy sum ", sum, " ", _name));
    return std::max(0, sum);
}

void TrophiesCurrency::SyncValue(bool& hasChanged, const std::vector<DivisionTrophies>& entries) {
    std::vector<const DivisionTrophies*> kept;
    std::set<int> named;
    for (const auto& entry : entries) {
        if (entry.mode != static_cast<int>(_discipline)) continue;
        kept.push_back(&entry);
        named.insert(entry.division);
    }
    // Held divisions the list does not name go to 0: with 1, 2 and 3 held and only 2 named, 1 and
    // 3 are cleared. Entries of other disciplines do not count as named.
    for (const int key : Keys()) {
        if (!named.contains(key)) _trophies.at(key)->SyncValue(hasChanged, 0);
    }
    // Get creates an account for a division not held so far.
    for (const auto* entry : kept) Get(entry->division).SyncValue(hasChanged, entry->trophies);
}

void TrophiesCurrency::UpdateServerStrategy(int key, int change) {
    if (auto* uploads = ProfileCurrencyUploads::Instance()) uploads->UpdateTrophiesCurrency(_discipline, key, change);
}

void TrophiesCurrency::CurrencyValueChange(int key, const std::string& value) {
    OnValueChange.Invoke(std::to_string(GetSum()));
    OnChildValueChange.Invoke(key, value);
}

void TrophiesCurrency::SaveNumbers() {
    PrefsHelper::SetString(PrefsKeys::Currency(_name), JsonCodec::JsonEncode(Keys()));
}

std::vector<int> TrophiesCurrency::Keys() const {
    std::vector<int> keys;
    keys.reserve(_trophies.size());
    for (const auto& [key, account] : _trophies) keys.push_back(key);
    return keys;
}

}  // namespace mx
