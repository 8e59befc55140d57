/*
 * Checks how a leaderboard becomes display lines, with no popup or server involved. Board makes
 * the entries and Show runs them through LeaderboardRows::Layout, sorting the lines into row
 * numbers, splitter texts and highlighted numbers that a test can compare as plain lists. The last
 * test covers the text of a track time with its score.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/social/leaderboards/LeaderboardRows.h"

namespace mx::test {
namespace {

// Board(15, -2) gives the first ten rows the places 1 to 10 and the other five the offsets -2, -1,
// 0, 1, 2.
std::vector<LeaderboardEntry> Board(int rows, int offsetsFrom = 0) {
    std::vector<LeaderboardEntry> board;
    for (int i = 0; i < rows; ++i) {
        LeaderboardEntry e;
        e.playerNickname = "rider" + std::to_string(i);
        // The top ten carry their places; an interrupted board's lower rows their offsets.
        e.position = i < 10 ? i + 1 : offsetsFrom + (i - 10);
        board.push_back(e);
    }
    return board;
}

struct Shown {
    std::vector<int> numbers;
    std::vector<std::string> splitters;
    std::vector<int> highlighted;
};

Shown Show(const std::vector<LeaderboardEntry>& board, std::optional<int> position, bool interrupted) {
    Shown shown;
    for (const LeaderboardRows::Line& line : LeaderboardRows::Layout(board, position, interrupted)) {
        // A splitter carries no row number, so it must not reach the numbers list.
        if (line.splitter) {
            shown.splitters.push_back(line.splitterText);
            continue;
        }
        shown.numbers.push_back(line.number);
        if (line.highlighted) shown.highlighted.push_back(line.number);
    }
    return shown;
}

TEST(LeaderboardRows, AnInterruptedBoardShowsTheTopThenASplitterThenThePlayersNeighbours) {
    const auto board = Board(15, -2);  // offsets -2..2 around the player
    const Shown withPosition = Show(board, 57, true);
    // The offsets are added to the player's position: 57 - 2 = 55 for the first neighbour, 57 + 2
    // = 59 for the last.
    EXPECT_EQ(withPosition.numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 55, 56, 57, 58, 59}));
    EXPECT_EQ(withPosition.splitters, (std::vector<std::string>{"POSITIONS: 22"}));
    EXPECT_EQ(withPosition.highlighted, (std::vector<int>{57})) << "the row with offset 0";
    // The splitter stands between the tenth row and the first neighbour.
    const auto lines = LeaderboardRows::Layout(board, 57, true);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_TRUE(lines[10].splitter);

    const Shown without = Show(board, std::nullopt, true);
    EXPECT_EQ(without.splitters, (std::vector<std::string>{"POSITIONS: "}));
    // Without a position there is nothing to add to, and the lower rows show their bare offsets.
    EXPECT_EQ(std::vector<int>(without.numbers.begin() + 10, without.numbers.end()),
              (std::vector<int>{-2, -1, 0, 1, 2}));
}

TEST(LeaderboardRows, APlainBoardHighlightsThePlayersPlaceAndHasNoSplitter) {
    const Shown plain = Show(Board(12), 3, false);
    EXPECT_TRUE(plain.splitters.empty());
    EXPECT_EQ(plain.numbers.size(), 12u);
    EXPECT_EQ(plain.highlighted, (std::vector<int>{3}));
    EXPECT_TRUE(Show(Board(12), std::nullopt, false).highlighted.empty()) << "a player not on the board";
}

TEST(LeaderboardRows, ARowWithoutANicknameEndsTheList) {
    auto board = Board(6);
    board[4].playerNickname.reset();
    // The fifth entry has no nickname, so the list stops there; the sixth is dropped too, although
    // it has one.
    EXPECT_EQ(Show(board, std::nullopt, false).numbers, (std::vector<int>{1, 2, 3, 4}));
}

TEST(LeaderboardRows, TimesShowMinutesSecondsAndHundredthsWithTheScore) {
    // Hundredths are cut, not rounded: 75.456 s is 1 min 15 s and 45 hundredths, not 46.
    EXPECT_EQ(LeaderboardRows::TimeScore(75.456f, 1200), "01:15:45 / 1200");
    EXPECT_EQ(LeaderboardRows::TimeScore(0.0f, 0), "00:00:00 / 0");
    EXPECT_EQ(LeaderboardRows::TimeScore(3599.5f, 5), "59:59:50 / 5");
}

}  // namespace
}  // namespace mx::test
