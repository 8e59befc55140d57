/*
 * Moves fuel, trophies, coins and statistics for a series in two phases: StartSeries takes the
 * stakes and records them in the public fields, then SettleWin reads those fields to give them
 * back with the prize. SettleLoss takes nothing from the accounts itself, because the stakes are
 * already gone. One object has to serve both phases, and SettleWin clears nothing, so a second
 * call would pay again.
 */
#include "src/race/results/SeriesSettlement.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "src/account/MetricsManager.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/account/profile/ProfileManager.h"
#include "src/race/TrackLevelInfo.h"

namespace mx {

namespace {

PlayerStats* Stats() {
    // Found, not created: a scene without the profile keeps no statistics.
    ProfileManager* profile = engine::Object::FindObjectOfType<ProfileManager>();
    return profile != nullptr ? &profile->PlayerStats() : nullptr;
}

}  // namespace

// The sum is widened to long long so that it cannot overflow. With capacity 100, account 95 and
// award 10 give 5; an account already at 120 gives 0.
int SeriesSettlement::TrophyAward(int account, int award, int capacity) {
    if (award <= 0) return 0;
    if (static_cast<long long>(account) + award <= capacity) return award;
    return std::max(0, capacity - account);
}

TrophiesCurrency* SeriesSettlement::TrophySet() const {
    CurrencyController* currencies = CurrencyController::Instance();
    return currencies != nullptr ? &currencies->GetTrophiesByType(_trophySet) : nullptr;
}

void SeriesSettlement::CountLostGame() {
    if (PlayerStats* stats = Stats()) stats->AddGamesLost(1);
}

void SeriesSettlement::StartSeries(const TrackLevelInfo& series, const ResultsDivision& division,
                                   LevelDisciplineMode trophySet) {
    CurrencyController* currencies = CurrencyController::Instance();
    if (currencies == nullptr) {
        engine::Debug::LogError("Results: no currency accounts in the scene; the series charges nothing");
        return;
    }
    _trophySet = trophySet;
    _started = true;
    const int fuel = CurrenciesCostsHolder::RaceFuelCost(series.PlayMode(), series.Discipline(), false);
    // Charged before the division check below, so a division without a number still costs fuel.
    fuelCharged = fuel > 0 && currencies->Fuel.Decrease(fuel) ? fuel : 0;
    if (division.Number < 1) {
        engine::Debug::LogError("Results: division " + std::to_string(division.Id) +
                                " has no number; no trophies held back");
        return;
    }
    // Division numbers start at 1, the accounts at index 0.
    Currency& account = currencies->GetTrophiesByType(trophySet).Get(division.Number - 1);
    engine::Debug::Log(std::string("total trophies in ") + ToString(trophySet) + " in division n " +
                       std::to_string(division.Number) + " " + std::to_string(account.Value()));
    // Capped by what the account holds: a loss of 10 against 4 trophies holds back 4, and a
    // negative loss holds back nothing.
    decreasedTrophies = std::max(0, std::min(division.TropheyLose, account.Value()));
    engine::Debug::Log("decreasedTrophies " + std::to_string(decreasedTrophies));
    // Read before the Decrease below, or the sum would already miss the held-back trophies.
    trophiesBeforeDecrease = currencies->GetTrophiesSum();
    account.Decrease(decreasedTrophies);
}

void SeriesSettlement::SettleWin(const ResultsDivision& division, bool countMetric) {
    CurrencyController* currencies = CurrencyController::Instance();
    if (currencies == nullptr) {
        engine::Debug::LogError("Results: no currency accounts in the scene; the win pays nothing");
        return;
    }
    if (!_started) _trophySet = LevelDisciplineMode::MX;
    if (division.Number >= 1) {
        Currency& account = currencies->GetTrophiesByType(_trophySet).Get(division.Number - 1);
        // The held-back trophies are subject to the capacity too: 50 less 8 held back is 42, and a
        // win of 12 asks for 20, but a capacity of 60 lets only 18 through.
        const int award =
            TrophyAward(account.Value(), division.TropheyWin + decreasedTrophies, division.TropheyCapacity);
        account.Increase(award);
    }
    if (division.PrizzeCoins > 0) currencies->Coins.Increase(division.PrizzeCoins);
    PlayerStats* stats = Stats();
    if (stats != nullptr && division.PrizzeCoins > 0) stats->AddRating(division.PrizzeCoins);
    if (countMetric) {
        if (MetricsManager* metrics = MetricsManager::Instance()) metrics->SetMetrics("Won", AssignTypes::inc, 1);
    }
    if (stats != nullptr) stats->AddGamesWon(1, true);
    if (fuelCharged > 0) currencies->Fuel.Increase(fuelCharged);
}

void SeriesSettlement::SettleLoss(bool countMetric) {
    if (ProfileServerCommands* client = ProfileServerCommands::Instance()) client->GetCurrencies();
    if (countMetric) {
        if (MetricsManager* metrics = MetricsManager::Instance()) metrics->SetMetrics("Lose", AssignTypes::inc, 1);
    }
}

}  // namespace mx
