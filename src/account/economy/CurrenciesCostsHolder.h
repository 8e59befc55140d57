#pragma once
// The cost table: fuel per race by play mode and discipline, energy per scrub, whip and 360, and the
// largest of these, which the refill timers and energy checks use as their threshold. Every cost is a
// tuning value with a built-in default; costs never fail.
#include "src/account/protocol/CurrencyType.h"
#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/account/economy/IEconomyTuning.h"
#include "src/account/economy/PlayMode.h"

namespace mx {

class CurrenciesCostsHolder {
public:
    CurrenciesCostsHolder() = delete;

    static int RaceFuelCost(PlayMode playMode, LevelDisciplineMode discipline, bool isPractice);
    static int RaceFuelCostSingle(LevelDisciplineMode discipline);
    static int RaceFuelCostMultiplayer(LevelDisciplineMode discipline);
    static int RaceFuelCostPractice(LevelDisciplineMode discipline);
    // 0 scrub, 1 whip (same cost as a scrub), 2 and any other index the 360.
    static int ScrubWhip360EnergyCost(int index);
    static int MaxOfScrubWhip360_m();
    // Single-player and multiplayer costs only; practice costs are not part of it.
    static int MaxOfFuelCosts();
    static int MaxByType(CurrencyType type);

    // A tuning value, read through the registered IEconomyTuning.
    static int Tuning(IEconomyTuning::Value value);
};

}  // namespace mx
