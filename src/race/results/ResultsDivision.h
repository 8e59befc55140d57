#pragma once

namespace mx {

// What the results need of a series' division: its id (for the leaderboard) and number (its trophy
// account), and its economy.
struct ResultsDivision {
    int Id = 0;
    int Number = 0;
    int TropheyCapacity = 0;
    int TropheyLose = 0;
    int TropheyWin = 0;
    int EntryFee = 0;
    int PrizzeCoins = 0;  // entry fee times the prize-coin factor
};

}  // namespace mx
