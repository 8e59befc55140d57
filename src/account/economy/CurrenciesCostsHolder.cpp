#include "src/account/economy/CurrenciesCostsHolder.h"

#include <algorithm>

#include "src/content/tuning/LoadedParameters.h"

namespace mx {

namespace {
const LoadedParameters* g_tuning = nullptr;
}

void CurrenciesCostsHolder::SetTuning(const LoadedParameters* tuning) {
    g_tuning = tuning;
}

const LoadedParameters::ServerParameters& CurrenciesCostsHolder::Tuning() {
    static const LoadedParameters::ServerParameters none;
    if (g_tuning) return g_tuning->Parameters;
    const LoadedParameters* holder = LoadedParameters::Instance();
    return holder ? holder->Parameters : none;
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

int CurrenciesCostsHolder::RaceFuelCostSingle(LevelDisciplineMode discipline) {
    switch (discipline) {
        case LevelDisciplineMode::MX:
            return LoadedParameters::FuelByRaceMX(Tuning());
        case LevelDisciplineMode::FMX:
            return LoadedParameters::FuelByRaceFMX(Tuning());
        case LevelDisciplineMode::SX:
            return LoadedParameters::FuelByRaceSX(Tuning());
        default:
            return 0;
    }
}

int CurrenciesCostsHolder::RaceFuelCostMultiplayer(LevelDisciplineMode discipline) {
    switch (discipline) {
        case LevelDisciplineMode::MX:
            return LoadedParameters::FuelByRaceMX_m(Tuning());
        case LevelDisciplineMode::FMX:
            return LoadedParameters::FuelByRaceFMX_m(Tuning());
        case LevelDisciplineMode::SX:
            return LoadedParameters::FuelByRaceSX_m(Tuning());
        default:
            return 0;
    }
}

int CurrenciesCostsHolder::RaceFuelCostPractice(LevelDisciplineMode discipline) {
    switch (discipline) {
        case LevelDisciplineMode::MX:
            return LoadedParameters::FuelByRaceMX_p(Tuning());
        case LevelDisciplineMode::FMX:
            return LoadedParameters::FuelByRaceFMX_p(Tuning());
        case LevelDisciplineMode::SX:
            return LoadedParameters::FuelByRaceSX_p(Tuning());
        default:
            return 0;
    }
}

int CurrenciesCostsHolder::ScrubWhip360EnergyCost(int index) {
    return index == 0 || index == 1 ? LoadedParameters::EnergyByScrub(Tuning())
                                    : LoadedParameters::EnergyBy360(Tuning());
}

int CurrenciesCostsHolder::MaxOfScrubWhip360_m() {
    return std::max({ScrubWhip360EnergyCost(0), ScrubWhip360EnergyCost(1), ScrubWhip360EnergyCost(2)});
}

int CurrenciesCostsHolder::MaxOfFuelCosts() {
    int best = 0;
    for (auto d :
         {LevelDisciplineMode::FMX, LevelDisciplineMode::MX, LevelDisciplineMode::SX, LevelDisciplineMode::SS}) {
        best = std::max({best, RaceFuelCostMultiplayer(d), RaceFuelCostSingle(d)});
    }
    return best;
}

int CurrenciesCostsHolder::MaxByType(CurrencyType type) {
    return type == CurrencyType::Fuel ? MaxOfFuelCosts() : MaxOfScrubWhip360_m();
}

}  // namespace mx
