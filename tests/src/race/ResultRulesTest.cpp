// The results' rules: the timed decision, the trophy award under the capacity, the FMX criterion
// comparison, and the texts the panels show.
#include <gtest/gtest.h>

#include <vector>

#include "src/race/results/FmxFinPanel.h"
#include "src/race/results/FmxWinResult.h"
#include "src/race/results/RaceMiddleResultsPanel.h"
#include "src/race/results/RaceResultsControllerMX.h"
#include "src/race/results/ResultRiderPanel.h"
#include "src/race/results/SeriesSettlement.h"

namespace mx {
namespace {

// The player must be strictly faster than the slowest ghost, not than all of them: 45.0 loses to
// 40.0 but beats 46.0, so the player wins.
TEST(ResultRules, TimedRaceGoesToTheStrictlyFasterRider) {
    struct Case {
        float player;
        std::vector<float> ghosts;
        bool playerWins;
    };
    const Case cases[] = {
        {41.20f, {41.20f}, false},                                                    // equal times go to the ghost
        {41.19f, {41.20f}, true},      {41.21f, {41.20f}, false}, {50.0f, {}, true},  // no ghost: the player
        {45.0f, {40.0f, 46.0f}, true},                                                // against the slowest ghost
    };
    for (const Case& c : cases)
        EXPECT_EQ(RaceResultsControllerMX::PlayerWins(c.player, c.ghosts), c.playerWins) << c.player;
}

// The award is cut to the room left under the capacity and never drops below 0. With 90 of 100
// only 10 of the 20 fit; with 120 of 100 the room would be -20, and the award is 0.
TEST(ResultRules, TrophyAwardNeverPassesTheCapacity) {
    struct Case {
        int account, award, capacity, expected;
    };
    const Case cases[] = {
        {90, 20, 100, 10}, {100, 20, 100, 0}, {40, 20, 100, 20},
        {95, 10, 100, 5},  {120, 10, 100, 0},  // already above: nothing, never negative
        {0, 15, 100, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeriesSettlement::TrophyAward(c.account, c.award, c.capacity), c.expected)
            << c.account << " + " << c.award;
}

// Five ints in a row are easy to swap, and the compiler will not notice. The win flags stay at
// their defaults until CompareWins sets them.
FmxWinResult Rider(int flow, int execution, int style, int difficulty, int variety) {
    FmxWinResult r;
    r.Flow = flow;
    r.Execution = execution;
    r.Style = style;
    r.Difficulty = difficulty;
    r.Variety = variety;
    return r;
}

TEST(ResultRules, FmxCriteriaGoToTheHigherValueAndTiesToBoth) {
    FmxWinResult player = Rider(120, 80, 50, 70, 30);
    FmxWinResult ghost = Rider(100, 80, 60, 10, 30);
    // Writes the flags into both results. Execution and variety are equal, so both riders get
    // those; style alone goes to the ghost.
    FmxWinResult::CompareWins(player, ghost);
    EXPECT_TRUE(player.FlowWin && player.ExecutionWin && player.DifficultyWin && player.VarietyWin);
    EXPECT_FALSE(player.StyleWin);
    EXPECT_TRUE(ghost.ExecutionWin && ghost.StyleWin && ghost.VarietyWin);
    EXPECT_FALSE(ghost.FlowWin || ghost.DifficultyWin || ghost.OverallWin);
    // The overall is the plain sum of the five: 120 + 80 + 50 + 70 + 30 = 350 against 280.
    EXPECT_EQ(player.Overall(), 350);
    EXPECT_EQ(ghost.Overall(), 280);
    // The overall win counts as a sixth: the player has four criteria and the overall, the ghost
    // three criteria and no overall.
    EXPECT_EQ(player.CountWins(), 5);
    EXPECT_EQ(ghost.CountWins(), 3);

    FmxWinResult a = Rider(10, 10, 10, 10, 10);
    FmxWinResult b = Rider(10, 10, 10, 10, 10);
    FmxWinResult::CompareWins(a, b);
    // With everything tied, both riders get all five criteria and the overall as well.
    EXPECT_EQ(a.CountWins(), 6);
    EXPECT_EQ(b.CountWins(), 6);
}

TEST(ResultRules, PanelTexts) {
    // The flag chooses the sign, and the number is shown by its size: 15 without the flag reads
    // -15, while -50 does not get a second minus. Zero has no sign.
    EXPECT_EQ(ResultRiderPanel::CounterText(-50, -50, false), "-50");
    EXPECT_EQ(ResultRiderPanel::CounterText(150, 150, true), "+150");
    EXPECT_EQ(ResultRiderPanel::CounterText(15, 15, false), "-15");
    EXPECT_EQ(ResultRiderPanel::CounterText(0, 0, true), "0");
    // Equal scores are called a draw only once somebody has won a round; 0 - 0 stays plain.
    EXPECT_EQ(FmxFinPanel::TurnText(1, 1), "Draw!\n1 - 1");
    EXPECT_EQ(FmxFinPanel::TurnText(0, 0), "0 - 0");
    EXPECT_EQ(FmxFinPanel::TurnText(2, 1), "2 - 1");
    EXPECT_EQ(RaceMiddleResultsPanel::TimerText(30.0f), "30:00");
    EXPECT_EQ(RaceMiddleResultsPanel::TimerText(29.99f), "29:99");
    EXPECT_EQ(RaceMiddleResultsPanel::TimerText(5.5f), "05:50");
    // The time is held between 0 and 30 s, so -1 reads 00:00 and 45 reads 30:00.
    EXPECT_EQ(RaceMiddleResultsPanel::TimerText(-1.0f), "00:00");
    EXPECT_EQ(RaceMiddleResultsPanel::TimerText(45.0f), "30:00");
}

}  // namespace
}  // namespace mx
