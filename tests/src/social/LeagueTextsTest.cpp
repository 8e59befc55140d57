/*
 * Tables of inputs and expected results for the league texts and the league layout, which are
 * plain functions that need no fixture. LeagueTexts turns numbers and remaining times into text;
 * LeagueLayout decides where splitters and arrows stand between rows and which promotion text is
 * shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/social/leagues/LeagueLayout.h"
#include "src/social/leagues/LeagueTexts.h"

namespace mx::test {
namespace {

TEST(LeagueTexts, RatingsSalariesAndBonuses) {
    // Up to 1000 the number is written out; above it, it is divided by 1000 without trailing
    // zeros, so 1500 gives 1.5K and 2000 gives 2K.
    const std::pair<int, std::string> ratings[] = {{999, "999"},   {1000, "1000"}, {1234, "1.234K"},
                                                   {1500, "1.5K"}, {2000, "2K"},   {-5, "-5"}};
    for (const auto& [rating, text] : ratings) EXPECT_EQ(LeagueTexts::Rating(rating), text) << rating;
    // Salaries keep whole thousands only, so 1001 and 1500 both give 1K. Zero and negative amounts
    // become a dash.
    const std::pair<int, std::string> salaries[] = {{1000, "1000"}, {1001, "1K"}, {1500, "1K"}, {2000, "2K"},
                                                    {1, "1"},       {0, "-"},     {-3, "-"}};
    for (const auto& [salary, text] : salaries) EXPECT_EQ(LeagueTexts::Salary(salary), text) << salary;
    // The bonus is the part above 1 in whole percent: 1.25 gives +25%. For 1.005 less than one
    // percent is left, so it shows a dash, as do 1 and lower coefficients.
    const std::pair<float, std::string> bonuses[] = {
        {1.25f, "+25%"}, {1.0f, "-"}, {1.005f, "-"}, {2.0f, "+100%"}, {0.5f, "-"}};
    for (const auto& [coefficient, text] : bonuses) EXPECT_EQ(LeagueTexts::Bonus(coefficient), text) << coefficient;
}

TEST(LeagueTexts, CountdownsShowDaysHoursAndMinutes) {
    const std::int64_t minute = 60'000;
    // 2 days, 5 hours and 7 minutes; the 59,999 ms on top are short of a minute and are dropped.
    EXPECT_EQ(LeagueTexts::Countdown(((2 * 24 + 5) * 60 + 7) * minute + 59'999), "02:05:07");
    EXPECT_EQ(LeagueTexts::Countdown(9 * minute), "00:00:09");
    EXPECT_EQ(LeagueTexts::Countdown(-minute), "00:00:00") << "a week that has ended";
    EXPECT_EQ(LeagueTexts::WeekEnd(((1 * 24 + 2) * 60 + 3) * minute), "01  02  03");
}

// The row index each splitter follows, for a board of n rows.
std::vector<int> SplitterRows(int rows, LeagueLayout::Line which) {
    std::vector<int> after;
    // Starts before the first row, so that after the first Row line the index is 0.
    int row = -1;
    for (LeagueLayout::Line line : LeagueLayout::GroupBoard(rows)) {
        if (line == LeagueLayout::Line::Row) ++row;
        if (line == which) after.push_back(row);
    }
    return after;
}

TEST(LeagueLayout, SplittersSetOffTheBestAndWorstQuarter) {
    struct Case {
        int rows;
        std::vector<int> promoted, demoted;
    };
    // With 20 rows the promoted splitter follows index 3 and the demoted one index 13, which
    // leaves six rows below it. Three rows get only the demoted splitter, after the first row, and
    // one row or none gets neither.
    const Case cases[] = {
        {20, {3}, {13}}, {8, {0}, {4}}, {3, {}, {0}}, {1, {}, {}}, {0, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitterRows(c.rows, LeagueLayout::Line::PromotedSplitter), c.promoted) << c.rows << " rows";
        EXPECT_EQ(SplitterRows(c.rows, LeagueLayout::Line::DemotedSplitter), c.demoted) << c.rows << " rows";
    }
}

TEST(LeagueLayout, ArrowsAndTextOfAWeeksResult) {
    using A = LeagueLayout::Arrow;
    // Amateur (3) up to CGrade (4): an upright arrow after the Amateur row only.
    for (int league = 0; league <= 9; ++league) {
        // In both directions the arrow follows the lower of the two leagues: 3 up to 4 puts it
        // after 3, 3 down to 2 puts it after 2.
        EXPECT_EQ(LeagueLayout::ArrowAfter(league, 3, 4), league == 3 ? A::Up : A::None) << league;
        EXPECT_EQ(LeagueLayout::ArrowAfter(league, 3, 2), league == 2 ? A::Down : A::None) << league;
        EXPECT_EQ(LeagueLayout::ArrowAfter(league, 1, 0), A::None) << "no arrow below the lowest league";
        EXPECT_EQ(LeagueLayout::ArrowAfter(league, 5, 5), A::None);
    }
    EXPECT_STREQ(LeagueLayout::PromotionText(3, 4), "YOU HAVE BEEN PROMOTED");
    EXPECT_STREQ(LeagueLayout::PromotionText(3, 2), "YOU HAVE BEEN DEMOTED");
    EXPECT_STREQ(LeagueLayout::PromotionText(3, 3), "");
}

}  // namespace
}  // namespace mx::test
