/*
 * Sells trick tiers and single tricks. Both kinds follow one order: index check, ownership check,
 * payment, marking as owned, upload. Payment comes after the other checks, so a refused index or
 * an owned entry costs nothing.
 */
#include "src/rewards/trickshop/TrickPurchases.h"

#include <string>

#include "src/account/currency/CurrencyController.h"
#include "src/frame/AllServices.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/race/scoring/AllMXTricksManager.h"

namespace mx {

namespace {
// Works for tiers and tricks alike, as both have CostCategory and Cost. Without a currency
// controller the purchase is refused.
template <class Entry>
bool Pay(const Entry& entry) {
    CurrencyController* currencies = CurrencyController::Instance();
    if (currencies == nullptr) return false;
    Currency& account = entry.CostCategory == 1 ? currencies->Gems : currencies->Coins;
    return account.Decrease(entry.Cost);
}

void Upload() {
    // Without a registered profile service the upload is skipped, and the purchase still counts as
    // done.
    if (auto* profile = AllServices::Container().Single<IProfilePrefsSync>()) profile->SaveToServer();
}
}  // namespace

bool TrickPurchases::TierPurchaise(AllMXTricksManager& tricks, int index) {
    if (index < 0 || index >= static_cast<int>(tricks.Tiers().size())) return false;
    const auto& tier = tricks.Tiers()[index];
    if (tier.IsBought() || !Pay(tier)) return false;
    // The name is copied because tier refers into the manager's own data, which the next call
    // changes.
    const std::string name = tier.Name;
    tricks.SetTierBought(name);
    Upload();
    return true;
}

bool TrickPurchases::TrickPurchaise(AllMXTricksManager& tricks, int index) {
    if (index < 0 || index >= static_cast<int>(tricks.Tricks().size())) return false;
    const auto& trick = tricks.Tricks()[index];
    if (trick.IsBought() || !Pay(trick)) return false;
    const std::string name = trick.Name;
    tricks.SetTrickBought(name);
    Upload();
    return true;
}

bool TrickPurchases::TrickPurchaise(AllMXTricksManager& tricks, std::string_view name) {
    // A negative index means the name is unknown, and the purchase is refused.
    const int index = tricks.GetTrickIndexByName(name);
    return index >= 0 && TrickPurchaise(tricks, index);
}

}  // namespace mx
