#pragma once

#include "engine/json/JsonRecord.h"

namespace mx {

// The economy of one division number. Each Number occurs once in the catalogue.
struct DivisionInfoDTO {
    int Number = 0;
    int TropheyCost = 0;      // trophies of the discipline that open a division above number 1
    int TropheyCapacity = 0;  // most trophies the division's account may reach
    int TropheyLose = 0;      // trophies a lost series costs
    int TropheyWin = 0;       // trophies a won series gives
    int EntryFee = 0;         // coins to enter a series
    int PrizeCoinsFactor = 0;
    int PrizeGems = 0;
    int PracticePrice = 0;
    int PracticeCostCategory = 0;  // 1 gems, anything else coins

    // Derived, never written.
    int PrizzeCoins() const { return EntryFee * PrizeCoinsFactor; }
    bool IsPracticePricedInGems() const { return PracticeCostCategory == 1; }

    DivisionInfoDTO Clone() const { return *this; }
};

MX_JSON_RECORD_ANYCASE(DivisionInfoDTO, Number, TropheyCost, TropheyCapacity, TropheyLose, TropheyWin, EntryFee,
                       PrizeCoinsFactor, PrizeGems, PracticePrice, PracticeCostCategory)

}  // namespace mx
