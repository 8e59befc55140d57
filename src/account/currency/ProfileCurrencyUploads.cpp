/*
 * Carries account changes to the game service and takes its replies back into the local accounts.
 * Coins and gems are read from their TransactionPool queues, and a successful reply removes
 * exactly the ids that were sent. Energy, fuel and race results are stored under an id first and
 * posted from the store afterwards, so the store must be written before the post, which may never
 * be answered. The reply handlers capture ids, prefixes and user ids rather than accounts or
 * queues, and look up the current CurrencyController when they need one.
 */
#include "src/account/currency/ProfileCurrencyUploads.h"

#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "src/account/PendingPosts.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/protocol/UpdateTrophies.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/currency/PendingTrophyResults.h"
#include "src/account/currency/TransactionPool.h"
#include "src/account/currency/ICoinsEarnedStats.h"
#include "src/account/currency/ICurrencyMerge.h"
#include "src/frame/JsonCodec.h"
#include "src/frame/AllServices.h"
#include "src/frame/QuorExt.h"

namespace mx {

namespace {

ProfileServerCommands* Client() {
    ProfileServerCommands* client = ProfileServerCommands::Instance();
    if (client == nullptr) engine::Debug::LogWarning("Currency upload skipped: no backend client");
    return client;
}

// The due transactions of one queue, with what is needed to confirm them later.
struct Batch {
    // Prefix and user id together give the store key of the queue, so the batch can be confirmed
    // with no pool alive.
    std::string prefix;
    std::string userId;
    std::vector<std::string> ids;
};

// Gives no value instead of an empty list when nothing is due, which is what the caller tests.
// Taking the transactions also marks them as handed out.
std::optional<std::vector<CurrencyTransactionDTO>> TakeDue(Currency& account, Batch& batch) {
    TransactionPool* pool = account.GetTransactionPool();
    if (pool == nullptr) return std::nullopt;
    std::vector<CurrencyTransactionDTO> due = pool->GetForUpload();
    if (due.empty()) return std::nullopt;
    batch.prefix = pool->Prefix();
    // Read after GetForUpload, which binds the pool to the signed-in user; before it, BoundUser
    // could still name the previous one.
    batch.userId = pool->BoundUser();
    for (const auto& transaction : due) batch.ids.push_back(transaction.id);
    return due;
}

// The energy and fuel changes the service has not taken yet.
const PendingPosts& KeptChanges() {
    // One instance, built at the first call, so adding, posting and forgetting all work on the
    // same kept list.
    static const PendingPosts kept("PendingCurrencyChanges");
    return kept;
}

}  // namespace

// For coins and gems the count is not what gets posted: the amounts come from the queue, so a
// change must be queued before this call to go with the upload.
void ProfileCurrencyUploads::UpdateCurrencyByName(const std::string& name, int count) {
    if (name == "Coins" || name == "Gems") {
        UploadTransactionCoinsGems();
        if (name == "Coins") {
            if (auto* stats = AllServices::Container().Single<ICoinsEarnedStats>()) stats->AddCoinsEarned(count);
        }
        return;
    }
    // Only the field of the named account is filled; an unknown name returns before anything is
    // kept or sent.
    PostUpdatableCurrenciesDTO record;
    if (name == "Energy") {
        record.energy = count;
    } else if (name == "Fuel") {
        record.fuel = count;
    } else {
        return;
    }
    UploadKeptChange(std::move(record));
}

void ProfileCurrencyUploads::UpdateCurrencyCapacityByName(const std::string& name, int count, int max) {
    PostUpdatableCurrenciesDTO record;
    if (name == "Energy") {
        record.energy = count;
        record.energyCapacity = max;
    } else if (name == "Fuel") {
        record.fuel = count;
        record.fuelCapacity = max;
    } else {
        return;
    }
    UploadKeptChange(std::move(record));
}

void ProfileCurrencyUploads::UploadKeptChange(PostUpdatableCurrenciesDTO record) {
    // The id must be set before the record is encoded. It is then both in the entry, where Forget
    // finds it, and in the stored body, so a repeated post carries the same id.
    record.id = PendingPosts::NewId();
    KeptChanges().Add({*record.id, TransactionPool::SignedInUser(), JsonCodec::JsonEncode(record)});
    UploadPendingCurrencyChanges();
}

void ProfileCurrencyUploads::UploadPendingCurrencyChanges() {
    const auto kept = KeptChanges().For(TransactionPool::SignedInUser());
    if (kept.empty()) return;
    auto* client = Client();
    if (client == nullptr) return;
    // Each kept change goes, oldest first, every time: the service applies each id once.
    for (const PendingPosts::Entry& entry : kept) {
        // One post per change, so each is confirmed on its own. If B is added before A is
        // answered, A is posted twice, first alone and then ahead of B. The id is copied because
        // the entry belongs to a local list that is gone when the reply comes.
        client->PostCurrencies(entry.body, [id = entry.id](const std::string& text) {
            const auto reply = QuorExt::FromJson<CurrencyPostResponseDTO>(text);
            if (reply && reply->success) {
                KeptChanges().Forget({id});
            } else {
                // No retry starts here: the entry stays kept and is posted at the next call of
                // this method.
                engine::Debug::LogWarning("Currency change not taken; it goes again: " + text);
            }
        });
    }
}

// A snapshot: a change kept after this call is not in the list, so forgetting by the list leaves
// it in place.
std::vector<std::string> ProfileCurrencyUploads::PendingCurrencyChangeIds() {
    std::vector<std::string> ids;
    for (const PendingPosts::Entry& entry : KeptChanges().For(TransactionPool::SignedInUser())) ids.push_back(entry.id);
    return ids;
}

void ProfileCurrencyUploads::ForgetPendingCurrencyChanges(const std::vector<std::string>& ids) {
    KeptChanges().Forget(ids);
}

void ProfileCurrencyUploads::UpdateTrophiesCurrency(LevelDisciplineMode discipline, int number, int count) {
    UpdateTrophies result;
    result.division = number;
    result.mode = static_cast<int>(discipline);
    // Only the sign of the count matters: 3 is reported as a win, 0 and -2 as a loss, and the
    // amount is not sent.
    result.result = count > 0 ? UpdateTrophies::kWin : UpdateTrophies::kLose;
    PendingTrophyResults::Add(std::move(result), TransactionPool::SignedInUser());
    UploadPendingTrophyResults();
}

void ProfileCurrencyUploads::UploadPendingTrophyResults() {
    PostUpdatableCurrenciesDTO record;
    // All kept results travel in one record, unlike energy and fuel, so a single reply confirms or
    // leaves them together.
    record.trophies = PendingTrophyResults::For(TransactionPool::SignedInUser());
    if (record.trophies.empty()) return;
    auto* client = Client();
    if (client == nullptr) return;
    std::vector<std::string> ids;
    // A set, because the reply replaces a whole discipline at once: results of modes 1, 1 and 2
    // need only modes 1 and 2 synced.
    std::set<int> modes;
    for (const UpdateTrophies& result : record.trophies) {
        if (result.id) ids.push_back(*result.id);
        modes.insert(result.mode);
    }
    // Every kept result goes each time: the service counts each id once, so nothing waits on an answer
    // that may never come.
    client->PostCurrencies(JsonCodec::JsonEncode(record), [ids = std::move(ids), modes](const std::string& text) {
        // Forgets only the ids that were in this post, so a result reported while the reply was on
        // its way stays kept.
        if (!TakeTrophyReply(modes, text)) return;
        PendingTrophyResults::Forget(ids);
    });
}

// True means the sent results may be forgotten, not that a local trophy value changed.
bool ProfileCurrencyUploads::TakeTrophyReply(const std::set<int>& modes, const std::string& text) {
    const auto reply = QuorExt::FromJson<CurrencyPostResponseDTO>(text);
    // Only a successful answer that carries the trophy list decides: the list replaces the whole
    // discipline, so a failed or partial reply must not zero the divisions it does not name.
    const auto raw = nlohmann::json::parse(text, nullptr, false);
    // Tested on the raw text because an empty list and a missing one differ: the empty list sets
    // every held division of the reported disciplines to 0, the missing one must change nothing.
    // The key is checked first, since reading an absent key of a const json object is undefined.
    const bool hasList = raw.is_object() && raw.contains("trophies") && raw["trophies"].is_array();
    if (!reply || !reply->success || !hasList) {
        engine::Debug::LogWarning("Trophy result reply not taken over: " + text);
        return false;
    }
    CurrencyController* controller = CurrencyController::Instance();
    if (controller == nullptr) {
        // The service has the results: they are not sent again, and the next sync brings the trophies.
        engine::Debug::LogWarning("Trophy result reply came with no currency controller alive");
        return true;
    }
    bool changed = false;
    // Each discipline gets the full list and picks out its own entries in SyncValue.
    for (const int mode : modes)
        controller->GetTrophiesByType(static_cast<LevelDisciplineMode>(mode)).SyncValue(changed, reply->trophies);
    return true;
}

void ProfileCurrencyUploads::UploadTransactionCoinsGems(std::function<void()> callback) {
    CurrencyController* controller = CurrencyController::Instance();
    PostCurrenciesTransactionsDTO record;
    Batch coins;
    Batch gems;
    if (controller != nullptr) {
        record.coins = TakeDue(controller->Coins, coins);
        record.gems = TakeDue(controller->Gems, gems);
    }
    // Also taken when the due transactions were handed out a moment ago: a second call 1 s after
    // the first runs its callback at once, although the first post may still be unanswered.
    if (!record.coins && !record.gems) {
        if (callback) callback();
        return;
    }
    UploadTransaction(record, [coins = std::move(coins), gems = std::move(gems),
                               callback = std::move(callback)](std::optional<TransactionsPostResponseDTO> reply) {
        // Without a success nothing is removed, and the transactions fall due again once the
        // resend interval has passed. The removal comes before the callback, so the callback sees
        // the queues without the confirmed ids.
        if (reply && reply->success) {
            ConfirmTransactions(coins.prefix, coins.userId, coins.ids);
            ConfirmTransactions(gems.prefix, gems.userId, gems.ids);
        }
        if (callback) callback();
    });
}

void ProfileCurrencyUploads::ConfirmTransactions(const std::string& prefix, const std::string& userId,
                                                 const std::vector<std::string>& ids) {
    if (ids.empty()) return;
    // The queue alive now may belong to a later scene or to another signed-in user: the confirmation
    // goes to the queue of the user the batch was sent for.
    if (CurrencyController* controller = CurrencyController::Instance()) {
        for (Currency* account : {&controller->Coins, &controller->Gems}) {
            TransactionPool* pool = account->GetTransactionPool();
            // CheckInitialize must run before BoundUser is compared: it rebinds the pool if the
            // signed-in user has changed, so the ids are not removed from a list of someone else.
            if (pool != nullptr && pool->Prefix() == prefix && pool->CheckInitialize() && pool->BoundUser() == userId) {
                pool->RemoveRange(ids);
                return;
            }
        }
    }
    // Reached when no live queue matches. If the batch was sent for user 7 and user 9 is signed in
    // now, the stored list of user 7 is edited and the queue of user 9 is not touched.
    TransactionPool::RemoveStored(prefix, userId, ids);
}

void ProfileCurrencyUploads::UploadTransaction(
    const PostCurrenciesTransactionsDTO& record,
    std::function<void(std::optional<TransactionsPostResponseDTO>)> callback) {
    const std::string body = JsonCodec::JsonEncode(record);
    QuorExt::Log(body, "Try upload transactions ");
    auto* client = Client();
    if (client == nullptr) return;
    client->PostTransactions(body, [callback = std::move(callback)](const std::string& text) {
        QuorExt::Log(text, "Upload transactions result: ");
        auto reply = QuorExt::FromJson<TransactionsPostResponseDTO>(text);
        if (callback) callback(std::move(reply));
    });
}

// Keeps nothing for a later try, unlike UploadKeptChange: a post that fails here is not repeated.
void ProfileCurrencyUploads::UploadCurrency(const PostUpdatableCurrenciesDTO& record,
                                            std::function<void(std::optional<CurrencyPostResponseDTO>)> callback) {
    auto* client = Client();
    if (client == nullptr) return;
    client->PostCurrencies(JsonCodec::JsonEncode(record), [callback = std::move(callback)](const std::string& text) {
        if (callback) callback(QuorExt::FromJson<CurrencyPostResponseDTO>(text));
    });
}

void ProfileCurrencyUploads::DownloadCurrencies(std::function<void(std::optional<CurrencyGetResponseDTO>)> callback) {
    auto* client = Client();
    if (client == nullptr) return;
    client->GetCurrencies([callback = std::move(callback)](const std::string& text) {
        if (callback) callback(QuorExt::FromJson<CurrencyGetResponseDTO>(text));
    });
}

PostUpdatableCurrenciesDTO ProfileCurrencyUploads::GetCurrencies() {
    PostUpdatableCurrenciesDTO record;
    CurrencyController* controller = CurrencyController::Instance();
    if (controller == nullptr) {
        engine::Debug::LogWarning("Local currencies asked with no currency controller alive");
        return record;
    }
    // These are absolute balances, while the records built by UpdateCurrencyByName hold changes in
    // the same fields.
    record.coins = controller->Coins.Value();
    record.gems = controller->Gems.Value();
    record.energy = controller->Energy.Value();
    record.fuel = controller->Fuel.Value();
    record.energyCapacity = controller->Energy.MaxValue().value_or(0);
    record.fuelCapacity = controller->Fuel.MaxValue().value_or(0);
    return record;
}

void ProfileCurrencyUploads::ForceSyncCurrencies(std::function<void(const std::string&)> callback) {
    DownloadCurrencies([callback = std::move(callback)](std::optional<CurrencyGetResponseDTO> reply) {
        std::string outcome;
        if (!reply || !reply->success || !reply->currency) {
            outcome = "not synced: the currency reply was unreadable or unsuccessful";
        } else if (auto* merge = AllServices::Container().Single<ICurrencyMerge>()) {
            bool changed = false;
            // Stands in for a reply without trophies, because front() on an empty vector is
            // undefined.
            const std::vector<DivisionTrophies> none;
            merge->SyncAllCurrencies(changed, *reply->currency,
                                     reply->trophies.empty() ? none : reply->trophies.front().trophies);
            outcome = std::string("synced, changed ") + (changed ? "true" : "false");
        } else {
            outcome = "not synced: no currency merge registered";
        }
        if (callback) callback(outcome);
    });
}

void ProfileCurrencyUploads::CheckCurrency(CurrencyGetResponseDTO record,
                                           std::function<void(const CurrencyGetResponseDTO&)> callback) {
    PostUpdatableCurrenciesDTO raise;
    if (CurrencyController* controller = CurrencyController::Instance()) {
        const OnlyCurrencyInResponseDTO server = record.currency.value_or(OnlyCurrencyInResponseDTO{});
        // Only a surplus is sent: with 120 coins here and 100 on the service the record carries
        // 20, and with 80 here the field stays unset, so the service is not lowered.
        if (controller->Coins.Value() > server.coins) raise.coins = controller->Coins.Value() - server.coins;
        if (controller->Gems.Value() > server.gems) raise.gems = controller->Gems.Value() - server.gems;
    }
    // Posted even when neither balance is higher, so the reply can still refresh the record. On a
    // failed reply the callback gets the record with the currency it came with.
    UploadCurrency(raise, [record = std::move(record),
                           callback = std::move(callback)](std::optional<CurrencyPostResponseDTO> reply) mutable {
        if (reply && reply->success) record.currency = reply->currency;
        if (callback) callback(record);
    });
}

}  // namespace mx
