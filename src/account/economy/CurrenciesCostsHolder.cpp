#include "src/account/economy/CurrenciesCostsHolder.h"

#include <algorithm>

#include "src/content/tuning/LoadedParameters.h"

namespace mx {

namespace {
const LoadedParameters* g_tuning = nullptr;
}

void CurrenciesCostsHolder::SetTuning(const LoadedParameters* tuning) { g_tuning = tuning; }

const LoadedParameters& CurrenciesCostsHolder::Tuning() {
    return g_tuning ? *g_tuning : LoadedParameters::Instance();
}

int CurrenciesCostsHolder::RaceFuelCost(PlayMode playMode, LevelDisciplineMode discipline, bool isPractice) {
    switch (playMode) {
        case PlayMode::SinglePlayer: return RaceFuelCostSingle(discipline);
        case PlayMode::Multiplayer:
            return isPractice ? RaceFuelCostPractice(discipline) : RaceFuelCostMultiplayer(discipline);
        default: return 0;
    }
}

int CurrenciesCostsHolder::RaceFuelCostSingle(LevelDisciplineMode discipline) {
    switch (discipline) {
        case LevelDisciplineMode::MX: return Tuning().FuelByRaceMX();
        case LevelDisciplineMode::FMX: return Tuning().FuelByRaceFMX();
        case LevelDisciplineMode::SX: return Tuning().FuelByRaceSX();
        default: return 0;
    }
}

int CurrenciesCostsHolder::RaceFuelCostMultiplayer(LevelDisciplineMode discipline) {
    switch (discipline) {
        case LevelDisciplineMode::MX: return Tuning().FuelByRaceMX_m();
        case LevelDisciplineMode::FMX: return Tuning().FuelByRaceFMX_m();
        case LevelDisciplineMode::SX: return Tuning().FuelByRaceSX_m();
        default: return 0;
    }
}

int CurrenciesCostsHolder::RaceFuelCostPractice(LevelDisciplineMode discipline) {
    switch (discipline) {
        case LevelDisciplineMode::MX: return Tuning().FuelByRaceMX_p();
        case LevelDisciplineMode::FMX: return Tuning().FuelByRaceFMX_p();
        case LevelDisciplineMode::SX: return Tuning().FuelByRaceSX_p();
        default: return 0;
    }
}

int CurrenciesCostsHolder::ScrubWhip360EnergyCost(int index) {
    return index == 0 || index == 1 ? Tuning().EnergyByScrub() : Tuning().EnergyBy360();
}

int CurrenciesCostsHolder::MaxOfScrubWhip360_m() {
    return std::max({ScrubWhip360EnergyCost(0), ScrubWhip360EnergyCost(1), ScrubWhip360EnergyCost(2)});
}

int CurrenciesCostsHolder::MaxOfFuelCosts() {
    int best = 0;
    for (auto d : {LevelDisciplineMode::FMX, LevelDisciplineMode::MX, LevelDisciplineMode::SX, LevelDisciplineMode::SS}) {
        best = std::max({best, RaceFuelCostMultiplayer(d), RaceFuelCostSingle(d)});
    }
    return best;
}

int CurrenciesCostsHolder::MaxByType(CurrencyType type) {
    return type == CurrencyType::Fuel ? MaxOfFuelCosts() : MaxOfScrubWhip360_m();
}

}  // namespace mx
