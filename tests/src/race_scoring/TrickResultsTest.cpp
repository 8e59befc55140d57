/*
 * Checks the sums kept for a trick and that a cloned record can change without touching its
 * source. A new result already counts one trick, so adding points leaves the count alone, while
 * summing two results adds their counts and durations too.
 */
#include "src/race/scoring/TrickResults.h"

#include <gtest/gtest.h>

#include "src/race/scoring/TargetTrickResults.h"

namespace mx {
namespace {

TEST(TrickResults, CountsAndPoints) {
    TrickResults r;
    EXPECT_EQ(r.counter, 1);
    r.duration = 0.5f;
    r.IncreasePoints(TrickScore("X", 10, 1, 2, 3, 4, 5));
    EXPECT_EQ(r.counter, 1);
    EXPECT_FLOAT_EQ(r.duration, 0.5f);
    // 10 + 1 + 2 + 3 + 4 + 5 = 25.
    EXPECT_EQ(r.scores + r.flowPoints + r.executionPoints + r.stylePoints + r.difficultyPoints + r.varietyPoints, 25);

    TrickResults other = r.Clone();
    other.duration = 1.5f;
    r.SumResults(other);
    EXPECT_EQ(r.counter, 2);
    EXPECT_FLOAT_EQ(r.duration, 2.0f);
    EXPECT_EQ(r.scores, 20);
    EXPECT_EQ(r.varietyPoints, 10);

    // Only points are taken back: the score goes from 20 to 10, but the count stays 2.
    r.DecreasePoints(other);
    EXPECT_EQ(r.scores, 10);
    EXPECT_EQ(r.counter, 2);
    r.ResetPoints();
    EXPECT_EQ(r.scores, 0);
    EXPECT_EQ(r.counter, 2);
    r.ResetResults();
    EXPECT_EQ(r.counter, 0);
    EXPECT_FLOAT_EQ(r.duration, 0.0f);
}

TEST(TargetTrickResults, CloneIsIndependent) {
    TargetTrickResults source;
    EXPECT_TRUE(source.FigureName.empty());
    EXPECT_EQ(source.JumpResults.counter, 1);
    EXPECT_EQ(source.RaceResults.counter, 1);
    source.FigureName = "A";
    source.JumpResults.scores = 7;
    source.set_IsComplete(true);
    TargetTrickResults copy = source.Clone();
    copy.JumpResults.scores = 99;
    copy.RaceResults.counter = 5;
    EXPECT_EQ(source.JumpResults.scores, 7);
    EXPECT_EQ(source.RaceResults.counter, 1);
    EXPECT_EQ(copy.FigureName, "A");
    EXPECT_TRUE(copy.IsComplete());
    source.ResetAllResults();
    // A reset count is 0, not the 1 of a new record; the name and the complete flag survive.
    EXPECT_EQ(source.JumpResults.counter, 0);
    EXPECT_EQ(source.FigureName, "A");
    EXPECT_TRUE(source.IsComplete());
}

}  // namespace
}  // namespace mx
