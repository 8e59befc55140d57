/*
 * Turns a play mode, discipline or trick index into a cost by choosing a tuning key and reading it
 * through Tuning, the single point here that touches the service container. Costs are not cached,
 * so each call follows the tuning registered at that moment. The maxima are computed from the same
 * lookups and need no upkeep when a tuning value changes.
 */
#include "src/account/economy/CurrenciesCostsHolder.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "src/frame/AllServices.h"

namespace mx {

// The static flag limits the error to one per process, because costs are read repeatedly during
// play; a tuning registered later is still picked up by the next call.
int CurrenciesCostsHolder::Tuning(IEconomyTuning::Value value) {
    if (const IEconomyTuning* tuning = AllServices::Container().Single<IEconomyTuning>()) return tuning->Get(value);
    static bool logged = false;
    if (!logged) engine::Debug::LogError("Economy: no tuning registered; every cost reads 0");
    logged = true;
    return 0;
}

int CurrenciesCostsHolder::RaceFuelCost(PlayMode playMode, LevelDisciplineMode discipline, bool isPractice) {
    switch (playMode) {
        case PlayMode::SinglePlayer:
            return RaceFuelCostSingle(discipline);
        case PlayMode::Multiplayer:
            return isPractice ? RaceFuelCostPractice(discipline) : RaceFuelCostMultiplayer(discipline);
        default:
            return 0;
    }
}

// SS has no case here or in the two tables below, so it costs 0 fuel.
int CurrenciesCostsHolder::RaceFuelCostSingle(LevelDisciplineMode discipline) {
    switch (discipline) {
        case LevelDisciplineMode::MX:
            return Tuning(IEconomyTuning::Value::FuelByRaceMX);
        case LevelDisciplineMode::FMX:
            return Tuning(IEconomyTuning::Value::FuelByRaceFMX);
        case LevelDisciplineMode::SX:
            return Tuning(IEconomyTuning::Value::FuelByRaceSX);
        default:
            return 0;
    }
}

int CurrenciesCostsHolder::RaceFuelCostMultiplayer(LevelDisciplineMode discipline) {
    switch (discipline) {
        case LevelDisciplineMode::MX:
            return Tuning(IEconomyTuning::Value::FuelByRaceMX_m);
        case LevelDisciplineMode::FMX:
            return Tuning(IEconomyTuning::Value::FuelByRaceFMX_m);
        case LevelDisciplineMode::SX:
            return Tuning(IEconomyTuning::Value::FuelByRaceSX_m);
        default:
            return 0;
    }
}

int CurrenciesCostsHolder::RaceFuelCostPractice(LevelDisciplineMode discipline) {
    switch (discipline) {
        case LevelDisciplineMode::MX:
            return Tuning(IEconomyTuning::Value::FuelByRaceMX_p);
        case LevelDisciplineMode::FMX:
            return Tuning(IEconomyTuning::Value::FuelByRaceFMX_p);
        case LevelDisciplineMode::SX:
            return Tuning(IEconomyTuning::Value::FuelByRaceSX_p);
        default:
            return 0;
    }
}

int CurrenciesCostsHolder::ScrubWhip360EnergyCost(int index) {
    return index == 0 || index == 1 ? Tuning(IEconomyTuning::Value::EnergyByScrub)
                                    : Tuning(IEconomyTuning::Value::EnergyBy360);
}

// Indexes 0 and 1 share a key, so this is the larger of two values: 5 for a scrub and 8 for a 360
// give 8.
int CurrenciesCostsHolder::MaxOfScrubWhip360_m() {
    return std::max({ScrubWhip360EnergyCost(0), ScrubWhip360EnergyCost(1), ScrubWhip360EnergyCost(2)});
}

// Starting at 0 keeps the result from going negative. Single costs of 5, 6, 7 and multiplayer
// costs of 8, 6, 9 give 9; SS adds nothing.
int CurrenciesCostsHolder::MaxOfFuelCosts() {
    int best = 0;
    for (auto d :
         {LevelDisciplineMode::FMX, LevelDisciplineMode::MX, LevelDisciplineMode::SX, LevelDisciplineMode::SS}) {
        best = std::max({best, RaceFuelCostMultiplayer(d), RaceFuelCostSingle(d)});
    }
    return best;
}

// Any type other than Fuel, not just Energy, gets the energy maximum.
int CurrenciesCostsHolder::MaxByType(CurrencyType type) {
    return type == CurrencyType::Fuel ? MaxOfFuelCosts() : MaxOfScrubWhip360_m();
}

}  // namespace mx
