#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "src/account/protocol/CurrencyGetResponseDTO.h"
#include "src/account/protocol/CurrencyPostResponseDTO.h"
#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/account/protocol/PostCurrenciesTransactionsDTO.h"
#include "src/account/protocol/PostUpdatableCurrenciesDTO.h"
#include "src/account/protocol/TransactionsPostResponseDTO.h"
#include "src/frame/Singleton.h"

namespace mx {

// The profile's currency uploads: carries every account change to the game service. Coins and gems go
// as their queued transactions (POST "/transactions/currency"), energy and fuel as changes with
// optional capacities and trophies as race results (POST "/currency"); also the plain currency
// requests the login sync uses. Kept across scene loads; the accounts and queues are looked up in the
// current CurrencyController when a change or a reply comes, so a reply that outlives its scene still
// lands. The coins-earned count (ICoinsEarnedStats) and the forced merge (ICurrencyMerge) come from
// the service container. Main thread only.
//
//   ProfileCurrencyUploads::Instance()->UploadTransactionCoinsGems([] { /* the queue was answered */ });
//   ProfileCurrencyUploads::Instance()->DownloadCurrencies([](std::optional<CurrencyGetResponseDTO> r) {...});
//
// A request sent while no access token is known is dropped by the client, and its callback never runs.
class ProfileCurrencyUploads : public Singleton<ProfileCurrencyUploads> {
public:
    ProfileCurrencyUploads() = default;
    ProfileCurrencyUploads(const ProfileCurrencyUploads&) = default;

    // The change strategy of "Coins", "Gems", "Energy" and "Fuel": coins and gems post their queues
    // (coins also count as coins earned), energy and fuel post the change, kept with an id until the
    // service takes it and sent again with the next change and at the login sync.
    void UpdateCurrencyByName(const std::string& name, int count);
    // The capacity strategy of "Energy" and "Fuel": the change and the new absolute capacity.
    void UpdateCurrencyCapacityByName(const std::string& name, int count, int max);
    // Reports a race result of a division ("win" for a count above 0, else "lose"); it is kept until
    // the service takes it (see PendingTrophyResults). A successful reply with its trophy list replaces
    // the reported disciplines' trophies; any other reply changes nothing and the result goes again.
    void UpdateTrophiesCurrency(LevelDisciplineMode discipline, int number, int count);
    // Sends the signed-in user's kept energy and fuel changes again (the login sync calls it).
    void UploadPendingCurrencyChanges();
    // The ids of the kept changes, and forgetting them: a new profile's first upload of every balance
    // holds them already.
    static std::vector<std::string> PendingCurrencyChangeIds();
    static void ForgetPendingCurrencyChanges(const std::vector<std::string>& ids);
    // Sends the signed-in user's kept race results again (the login sync calls it); nothing when none.
    void UploadPendingTrophyResults();
    // Posts the due coins and gems transactions; a confirmation forgets exactly the posted ids. The
    // callback runs when the reply came (whatever it says), or at once when nothing was due.
    void UploadTransactionCoinsGems(std::function<void()> callback = {});
    void UploadTransaction(const PostCurrenciesTransactionsDTO& record,
                           std::function<void(std::optional<TransactionsPostResponseDTO>)> callback);
    void UploadCurrency(const PostUpdatableCurrenciesDTO& record,
                        std::function<void(std::optional<CurrencyPostResponseDTO>)> callback = {});
    void DownloadCurrencies(std::function<void(std::optional<CurrencyGetResponseDTO>)> callback);
    // The full local record: the four balances and the energy and fuel capacities (0 for none).
    PostUpdatableCurrenciesDTO GetCurrencies();
    // Downloads the currencies and merges a successful reply; the callback gets a line saying what
    // happened. An unreadable or unsuccessful reply merges nothing.
    void ForceSyncCurrencies(std::function<void(const std::string&)> callback);
    // Raises the service's coins and gems to the local values; a successful reply replaces the record's
    // currency, then the callback gets the record.
    void CheckCurrency(CurrencyGetResponseDTO record, std::function<void(const CurrencyGetResponseDTO&)> callback);

private:
    // Keeps an energy or fuel change (its id given here) until the service takes it, and posts every kept one.
    void UploadKeptChange(PostUpdatableCurrenciesDTO record);
    static void ConfirmTransactions(const std::string& prefix, const std::string& userId,
                                    const std::vector<std::string>& ids);
    // Takes a successful reply's trophies for the disciplines reported; false when the reply is no success.
    static bool TakeTrophyReply(const std::set<int>& modes, const std::string& text);
};

}  // namespace mx
