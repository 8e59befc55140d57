#pragma once
// The economy of a head-to-head series, shared by the timed and the FMX results. The first race charges
// the race's fuel and holds back the division's losing trophies, so the series starts as if it were lost;
// a win returns them with the winning trophies (never past the division's capacity), pays the prize
// coins and as much rating, counts the won game in place of the lost one and refunds the fuel that was
// charged. Every change goes through the currency accounts, whose coin changes wait in their stored
// transaction queue until the game service confirms them.
#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/race/results/ResultsDivision.h"

namespace mx {

class TrackLevelInfo;
class TrophiesCurrency;

class SeriesSettlement {
public:
    // The trophies a win adds to an account of the given value: the award, or what is left up to the
    // capacity (never negative).
    static int TrophyAward(int account, int award, int capacity);

    // At race 1 of the series: the race's fuel and the held-back trophies of the division's account.
    void StartSeries(const TrackLevelInfo& series, const ResultsDivision& division, LevelDisciplineMode trophySet);
    // countMetric: the timed series count "Won" / "Lose" on the game service.
    void SettleWin(const ResultsDivision& division, bool countMetric);
    void SettleLoss(bool countMetric);

    // The series' start counts a lost game, which a win takes back.
    static void CountLostGame();

    int decreasedTrophies = 0;
    int trophiesBeforeDecrease = 0;
    // The fuel the first race actually took: a refused charge takes nothing and refunds nothing.
    int fuelCharged = 0;

private:
    TrophiesCurrency* TrophySet() const;

    LevelDisciplineMode _trophySet = LevelDisciplineMode::MX;
    bool _started = false;
};

}  // namespace mx
