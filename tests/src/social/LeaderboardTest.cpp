/*
 * Opens the track and trophy leaderboards as real popups against a scripted server and compares
 * the requests they send with the rows they show. Each test scripts its reply before the popup
 * opens, because showing the popup already asks for a board, and waits with Calm() before it looks
 * at requests or rows. The track board's selection consists of division, track and board type, and
 * the tests read it back from the query of the latest request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/levels/Division.h"
#include "src/social/leaderboards/Leaderboard.h"
#include "src/social/leaderboards/TrophiesLeaderboard.h"
#include "tests/src/social/SocialFixture.h"

namespace mx::test {
namespace {

class LeaderboardTest : public SocialFixture {
protected:
    // Makes one level per track name, so an empty list gives a division without levels, the case
    // in which the popup has nothing to select.
    static std::shared_ptr<Division> MakeDivision(int id, std::vector<std::string> tracks) {
        std::vector<GameLevel> levels;
        for (const std::string& name : tracks) levels.emplace_back("bundle", "", name, 1, 0, 0, 0);
        return std::make_shared<Division>(id, "Division", LevelDisciplineMode::MX, std::nullopt, "",
                                          std::vector<std::string>{}, levels, std::nullopt);
    }

    Leaderboard* Show(const std::shared_ptr<Division>& division) {
        return popups_->ShowPopup(PopupInfo<Leaderboard>(popups_->GetPopupByType(PopupType::Leaderboard), false),
                                  division);
    }

    // Returns the recorded requests oldest first, so size() counts the boards asked for so far and
    // back() is the latest.
    std::vector<backend::RecordedRequest> Boards() const { return Requests("/leaderboard", "GET"); }
};

TEST_F(LeaderboardTest, EveryChangeOfTheSelectionAsksForItsBoardWithTheTrackIdEscaped) {
    server_->Script("GET", "/leaderboard",
                    ProfileFixture::Answer(200, nlohmann::json{{"position", 2},
                                                               {"board",
                                                                {{{"playerNickname", "Ana"}, {"position", 1}},
                                                                 {{"playerNickname", "Bo"}, {"position", 2}}}},
                                                               {"boardSequenceType", 0}}
                                                    .dump()));
    // The first track name contains '&' and '='. Unescaped, it would end the trackId parameter
    // early and add a second division to the query; escaped, they become %26 and %3D.
    Leaderboard* board = Show(MakeDivision(3, {"Dunes&division=9", "Quarry"}));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Calm());
    ASSERT_EQ(Boards().size(), 1u);
    EXPECT_EQ(Boards().back().target,
              "/leaderboard?trackId=Dunes%26division%3D9&division=3&timeRange=0&boardType=0&trackType=0");
    ASSERT_EQ(board->addedItems().size(), 2u);
    EXPECT_EQ(board->addedTrackButtons().size(), 2u);

    // Choosing another board type turns one toggle off and another on. If both changes sent a
    // request, each choice would load two boards, so only the one turned on may ask.
    board->BoardTypeToggles[0].Get()->set_isOn(false);
    ASSERT_TRUE(Calm());
    EXPECT_EQ(Boards().size(), 1u) << "a toggle turned off asks for nothing";
    board->BoardTypeToggles[1].Get()->set_isOn(true);
    ASSERT_TRUE(Calm());
    ASSERT_EQ(Boards().size(), 2u);
    EXPECT_NE(Boards().back().target.find("boardType=1"), std::string::npos);

    board->addedTrackButtons()[1].Get()->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(Calm());
    ASSERT_EQ(Boards().size(), 3u);
    // rfind with start 0 can match only at the beginning, so this checks the prefix of the target:
    // the second button selects the second track.
    EXPECT_EQ(Boards().back().target.rfind("/leaderboard?trackId=Quarry&", 0), 0u);

    // A division without levels keeps the previous selection.
    popups_->CloseAllPopups();
    // Gives the closed popup time to go before the next one is shown.
    for (int i = 0; i < 30; ++i) runtime_->Step();
    board = Show(MakeDivision(5, {}));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Calm());
    // Division 5 brought no track to select, so the latest request still names division 3.
    EXPECT_NE(Boards().back().target.find("division=3"), std::string::npos);
}

TEST_F(LeaderboardTest, AnUnreadableReplyLeavesTheListEmpty) {
    // Neither the status nor the body gives a board, so there are no rows and currentLeaderboard
    // stays without a value.
    server_->Script("GET", "/leaderboard", ProfileFixture::Answer(502, "<html>bad gateway</html>"));
    Leaderboard* board = Show(MakeDivision(1, {"Quarry"}));
    ASSERT_TRUE(Calm());
    EXPECT_TRUE(board->addedItems().empty());
    EXPECT_FALSE(board->currentLeaderboard.has_value());
}

TEST_F(LeaderboardTest, TheTrophyBoardShowsTrophyCountsOnceItsReplyIsIn) {
    // The null position stands for a player without a place; the rows must still be shown.
    server_->Script(
        "GET", "/leaderboard/trophies",
        ProfileFixture::Answer(200, nlohmann::json{{"position", nullptr},
                                                   {"board",
                                                    {{{"playerNickname", "Ana"}, {"position", 1}, {"trophies", 340}},
                                                     {{"playerNickname", "Bo"}, {"position", 2}, {"trophies", 12}}}},
                                                   {"boardSequenceType", 0}}
                                        .dump()));
    TrophiesLeaderboard* board = popups_->ShowPopup(
        PopupInfo<TrophiesLeaderboard>(popups_->GetPopupByType(PopupType::TrophiesLeaderboard), false));
    ASSERT_NE(board, nullptr);
    // This has to be checked before Calm(), which lets the reply arrive and the list appear.
    EXPECT_FALSE(board->_scrolView.Get()->activeSelf()) << "hidden until the board is in";
    ASSERT_TRUE(Calm());
    EXPECT_TRUE(board->_scrolView.Get()->activeSelf());
    ASSERT_EQ(board->addedItems().size(), 2u);
    const auto* first = board->addedItems()[0].Get()->GetComponent<LeaderboardViewItem>();
    EXPECT_EQ(first->Trophies.Get()->text(), "340");
    EXPECT_EQ(first->Username.Get()->text(), "Ana");
    ASSERT_EQ(Requests("/leaderboard/trophies", "GET").size(), 1u);
    // Unlike the track board, this request carries just the board type, with no track, division or
    // time range.
    EXPECT_EQ(Requests("/leaderboard/trophies", "GET")[0].target, "/leaderboard/trophies?boardType=0");
}

}  // namespace
}  // namespace mx::test
