// The jump texts the score displays show: trick list, jump score with its multiplier, hold time.
#include <string>
#include <utility>
#include <vector>

#include "tests/src/race_scoring/ScoreFixture.h"

namespace mx::scoring_test {
namespace {

const std::string kNbsp = "\xC2\xA0";

class ScoreTextsTest : public ScoreFixture {
protected:
    void SetEntries(const std::vector<std::pair<std::string, int>>& entries) {
        score->_completedTricks.clear();
        for (const auto& [name, count] : entries) {
            TargetTrickResults e;
            e.FigureName = name;
            e.JumpResults.counter = count;
            score->_completedTricks.push_back(e);
        }
    }
};

TEST_F(ScoreTextsTest, TrickListOrdersSpinsThenFlipsThenTheOtherTricks) {
    struct Case {
        std::vector<std::pair<std::string, int>> entries;
        bool inWheelieBox;
        std::string expected;
    };
    const std::vector<Case> cases{
        // Spins lead, the last back flip follows, then the ordinary tricks each after a space.
        {{{"360", 2}, {"Grind", 1}, {"DoubleBackflip", 1}, {"Backflip", 0}},
         false,
         "2x360 Double" + kNbsp + "Backflip  Grind"},
        // Only the last flip of each direction; the back flip goes ahead of the front flip.
        {{{"Frontflip", 1}, {"DoubleFrontflip", 1}, {"Backflip", 1}, {"A", 1}},
         false,
         "Backflip Double" + kNbsp + "Frontflip  A"},
        // An opposite spin is not an angle: listed among the ordinary tricks.
        {{{"180Oppo", 2}}, false, " 2x180Oppo"},
        // "360_" shows as 360; "_S" is dropped; spaces do not break.
        {{{"360_", 1}, {"Big Air_S", 1}}, false, " 360 Big" + kNbsp + "Air"},
        // Penalties, crashes, straight jumps and the scrub never show; a wheelie only inside a box.
        {{{"Crash", 1}, {"RepeatedTrick", 1}, {"RepeatedTier", 1}, {"StraightJump", 1}, {"Scrub", 1}, {"Wheelie", 1}},
         false,
         ""},
        // The word split also parts a count from a capital name.
        {{{"Wheelie", 1}, {"Stoppie", 3}}, true, " Wheelie 3x" + kNbsp + "Stoppie"},
    };
    score->_ignoreViewTricks = {"Scrub"};
    for (const auto& c : cases) {
        SetEntries(c.entries);
        score->InsideWheelieBox(c.inWheelieBox);
        EXPECT_EQ(score->GetStatsCompletedTricks(), c.expected) << c.expected;
    }
}

TEST_F(ScoreTextsTest, JumpScoreShowsTheBonusFactorFromTwoTricks) {
    struct Case {
        int jumpScore;
        int tricks;
        std::string expected;
    };
    const std::vector<Case> cases{
        {0, 1, ""},           {-40, 2, ""},       {100, 1, "100"},      {300, 2, "300 x1.2"},
        {450, 3, "450 x1.4"}, {900, 6, "900 x2"}, {700, 4, "700 x1.6"},
    };
    for (const auto& c : cases) {
        SetEntries({{"A", c.tricks}});
        score->TotalJumpScores = c.jumpScore;
        EXPECT_EQ(score->GetCompletedJumpScore(), c.expected) << c.jumpScore << " with " << c.tricks;
    }
}

TEST_F(ScoreTextsTest, HoldTimeWithTwoDecimals) {
    const std::vector<std::pair<float, std::string>> cases{
        {0.0f, ""},
        {-1.0f, ""},
        {1.234f, "TrickTime: 1.23"},
        {2.0f, "TrickTime: 2.00"},
    };
    for (const auto& [duration, expected] : cases) {
        score->TotalJumpDuration = duration;
        EXPECT_EQ(score->GetCompletedJumpDuration(), expected) << duration;
    }
}

TEST_F(ScoreTextsTest, LiveJumpOfTwoTricksReadsWithItsMultiplier) {
    Jump({"A", "B"});
    LiveJumpScore();
    // 100 x1.0 and 200 x1.2
    EXPECT_EQ(score->GetCompletedJumpScore(), "340 x1.2");
    EXPECT_EQ(score->GetStatsCompletedTricks(), " A B");
}

}  // namespace
}  // namespace mx::scoring_test
