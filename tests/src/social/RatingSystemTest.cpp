/*
 * Covers the weekly league from the "/ranking" reply to the popups it opens: the board, last
 * week's results, the promotion and the salary. RatingSystem loads the reply, compares its week
 * with the one in the preferences and decides once per run which popup to open. Preferences
 * outlive RestartSocial(), so what must hold across runs is checked after a restart. A reply has
 * to be scripted before the load and Calm() awaited after it, since the popups and the timer work
 * on loaded data.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/SdfText.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/social/leagues/AllRanksPopup.h"
#include "src/social/leagues/RatingPopup.h"
#include "src/social/leagues/RatingSystem.h"
#include "tests/src/social/SocialFixture.h"

namespace mx::test {
namespace {

// The rating falls as the position number rises, so the board is already in order: position 1 has
// 99, position 4 has 96.
nlohmann::json Row(int position, const std::string& name) {
    return {{"position", position}, {"rating", 100 - position}, {"playerNickname", name},
            {"promoted", 0},        {"country", "de"},          {"instagram", ""}};
}

// A "/ranking" reply of the week, with last week's board when asked.
std::string Ranking(int week, bool withPrevious, nlohmann::json payouts = nlohmann::json::array()) {
    nlohmann::json board = nlohmann::json::array({Row(1, "Ana"), Row(2, "Bo"), Row(3, "Cy"), Row(4, "Di")});
    // The reply tells of a promotion, from league 3 to 4, with the player now second. endsIn is in
    // milliseconds: 600,000 are ten minutes.
    return nlohmann::json{{"success", true},
                          {"currentLeague", 4},
                          {"previousLeague", 3},
                          {"currentPosition", 2},
                          {"previousPosition", 1},
                          {"currentBoard", board},
                          {"previousBoard", withPrevious ? board : nlohmann::json::array()},
                          {"payouts", payouts},
                          {"endsIn", 600000},
                          {"week", week},
                          {"groupId", 7}}
        .dump();
}

class RatingSystemTest : public SocialFixture {
protected:
    void Answer(const std::string& reply) {
        // The earlier reply is removed first, so the next request gets the new one.
        server_->ClearScript("GET", "/ranking");
        server_->Script("GET", "/ranking", ProfileFixture::Answer(200, reply));
    }

    // The league popup the decision opened: "board", "results", or "none".
    std::string Decide() {
        // Runs one decision and closes whatever it opened, so that a second call cannot mistake
        // the earlier popup for its own. It uses EXPECT_TRUE because the ASSERT macros return
        // without a value and cannot stand in a function that returns a string.
        RatingSystem* rating = RatingSystem::Instance();
        rating->CheckRatingTimer();
        EXPECT_TRUE(Calm());
        const auto boards = Open<RatingPopup>();
        if (boards.empty()) return "none";
        const std::string shown = boards.front()->_isResults ? "results" : "board";
        popups_->CloseAllPopups();
        return shown;
    }

    std::size_t RankingRequests() const { return Requests("/ranking", "GET").size(); }
};

TEST_F(RatingSystemTest, TheLeaguePopupIsDecidedOncePerRunAndANewWeekOpensTheResults) {
    Answer(Ranking(40, false));
    EXPECT_EQ(Decide(), "board") << "a first run without a previous week";
    // The week is stored with the decision; the next run compares its reply with it.
    EXPECT_EQ(PrefsHelper::GetInt(RatingSystem::kRatingWeek), 40);
    EXPECT_EQ(PrefsHelper::GetInt(RatingSystem::kCurrentRank), 4);
    EXPECT_EQ(RatingSystem::Instance()->CurrentRank, Rank::CGrade);
    // The second decision must not even ask the server, so the request count has to stay the same.
    const std::size_t asked = RankingRequests();
    EXPECT_EQ(Decide(), "none") << "a second sync of the run";
    EXPECT_EQ(RankingRequests(), asked);

    // The restart allows a new decision but keeps the stored week 40. The same week gives the
    // board, even though the reply now has last week's board as well.
    RestartSocial();
    Answer(Ranking(40, true));
    EXPECT_EQ(Decide(), "board") << "the same week in the next run";

    RestartSocial();
    Answer(Ranking(41, true));
    // Week 41 differs from the stored 40 and a previous board exists, so the results come first.
    EXPECT_EQ(Decide(), "results") << "a new league week";
    EXPECT_EQ(PrefsHelper::GetInt(RatingSystem::kRatingWeek), 41);

    // Another player signs in on this device: last week's decision is forgotten, the first one follows.
    PrefsHelper::SetInt(RatingSystem::kRatingPopupShowed, *manager_->UserId() + 1);
    Answer(Ranking(41, false));
    // The preference now names a different user id from the signed-in one. ResetLeagueData() has
    // to notice this and load and decide by itself; the test makes no further call.
    RatingSystem::Instance()->ResetLeagueData();
    ASSERT_TRUE(Calm());
    ASSERT_EQ(Open<RatingPopup>().size(), 1u);
    // The reply has no previous week, so the new player sees the current board.
    EXPECT_FALSE(Open<RatingPopup>().front()->_isResults);
}

TEST_F(RatingSystemTest, NothingIsDecidedBeforeTheRiderSetupOrFromAnUnreadableReply) {
    PrefsHelper::SetInt(PrefsKeys::IsRiderSetup, 0);
    Answer(Ranking(40, false));
    EXPECT_EQ(Decide(), "none");
    // Before the rider setup is done the ranking is not even requested.
    EXPECT_EQ(RankingRequests(), 0u);

    PrefsHelper::SetInt(PrefsKeys::IsRiderSetup, 1);
    Answer("<html>bad gateway</html>");
    EXPECT_EQ(Decide(), "none");
    EXPECT_FALSE(RatingSystem::Instance()->IsDataLoaded());
    // The unreadable reply must not store a week or use up the run's decision; otherwise the good
    // reply below would open nothing.
    EXPECT_FALSE(PrefsHelper::HasKey(RatingSystem::kRatingWeek));
    Answer(Ranking(40, false));
    EXPECT_EQ(Decide(), "board") << "the decision is tried again at the next sync";
}

TEST_F(RatingSystemTest, TheTimerCountsDownFromTheReply) {
    Answer(Ranking(40, false));
    RatingSystem* rating = RatingSystem::Instance();
    rating->StartLoadData({});
    ASSERT_TRUE(Calm());
    ASSERT_TRUE(rating->IsDataLoaded());
    // Time is moved by hand: 600,000 - 60,000 = 540,000 ms remain.
    clock_->now += 60'000;
    EXPECT_EQ(rating->GetTimer(), 540'000);
}

TEST_F(RatingSystemTest, TheWeeklySalaryIsAddedOncePerPayoutAlsoAcrossARestart) {
    // Two payouts for the same week are offered as one sum, 100 + 250 = 350.
    const nlohmann::json payouts = {{{"coins", 100}, {"gems", 0}, {"fuel", 0}, {"energy", 0}, {"week", 40}},
                                    {{"coins", 250}, {"gems", 0}, {"fuel", 0}, {"energy", 0}, {"week", 40}}};
    Answer(Ranking(41, true, payouts));
    RatingSystem* rating = RatingSystem::Instance();
    rating->StartLoadData({});
    ASSERT_TRUE(Calm());
    const int coins = currencies_->Coins.Value();
    // Counts uploads by either route. The claim below adds coins locally, and an upload would
    // credit them on the backend a second time.
    const std::size_t uploads = Requests("/transactions/currency").size() + Requests("/currency", "POST").size();

    rating->CheckToShowSalaryPopup();
    ASSERT_EQ(Open<StandardPopup>().size(), 1u);
    StandardPopup* salary = Open<StandardPopup>().front();
    auto* shown = dynamic_cast<engine::SdfText*>(salary->optionalObjects().front().Get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), "350");
    engine::Button* yes = salary->yesButton();
    // Invokes the event twice on the same button. The claim must take effect with the first press,
    // before the popup closes, or the player would get 700 coins.
    yes->onClick.Invoke();
    yes->onClick.Invoke();  // a second press before the popup has gone
    EXPECT_EQ(currencies_->Coins.Value(), coins + 350);
    ASSERT_TRUE(Calm());
    EXPECT_EQ(Requests("/transactions/currency").size() + Requests("/currency", "POST").size(), uploads)
        << "the backend credited the salary already";

    rating->CheckToShowSalaryPopup();
    EXPECT_TRUE(Open<StandardPopup>().empty()) << "claimed";

    RestartSocial();
    // The server sends the same payouts again after the restart, so only what was stored on the
    // device can tell that they were claimed.
    Answer(Ranking(41, true, payouts));
    RatingSystem::Instance()->StartLoadData({});
    ASSERT_TRUE(Calm());
    const int after = currencies_->Coins.Value();
    RatingSystem::Instance()->CheckToShowSalaryPopup();
    EXPECT_TRUE(Open<StandardPopup>().empty()) << "claimed before the restart";
    EXPECT_EQ(currencies_->Coins.Value(), after);
}

TEST_F(RatingSystemTest, TheResultsChainShowsThePromotionAndThenOffersTheSalary) {
    const nlohmann::json payouts = {{{"coins", 500}, {"gems", 0}, {"fuel", 0}, {"energy", 0}, {"week", 40}}};
    Answer(Ranking(41, true, payouts));
    RatingSystem* rating = RatingSystem::Instance();
    rating->ShowWeeklyLeaguePromotion();
    ASSERT_TRUE(Calm());
    ASSERT_EQ(Open<AllRanksPopup>().size(), 1u);
    AllRanksPopup* all = Open<AllRanksPopup>().front();
    EXPECT_EQ(all->_promotedText.Get()->text(), "YOU HAVE BEEN PROMOTED");
    // Ten leagues, best first, and one upright arrow after last week's league (Amateur).
    ASSERT_EQ(all->addedItems().size(), 11u);
    // With the best league first, league n stands at index 9 - n until the arrow: Amateur (3) at 6
    // and this week's league (4) at 5. The arrow takes index 7.
    const auto* amateur = all->addedItems()[6].Get()->GetComponent<LeagueItem>();
    ASSERT_NE(amateur, nullptr);
    EXPECT_EQ(amateur->_rankText.Get()->text(), "Amateur");
    // The arrow is no LeagueItem, and its positive vertical scale means that it points up.
    EXPECT_EQ(all->addedItems()[7].Get()->GetComponent<LeagueItem>(), nullptr);
    EXPECT_EQ(all->addedItems()[7].Get()->transform()->localScale().y, 1.0f);
    EXPECT_TRUE(all->addedItems()[5].Get()->GetComponent<LeagueItem>()->_selector.Get()->gameObject()->activeSelf())
        << "this week's league is the player's";

    // The salary is offered by the close action, so the chain goes on only when the results are
    // closed.
    all->_closeButtons.front().Get()->onClick.Invoke();
    ASSERT_EQ(Open<StandardPopup>().size(), 1u) << "closing the results offers the salary";
}

TEST_F(RatingSystemTest, TheBoardShowsTheGroupWithItsSplittersAndAResultsBoardWithoutALastWeekCloses) {
    Answer(Ranking(40, false));
    RatingSystem* rating = RatingSystem::Instance();
    rating->ShowRankingLeaderBoardPopup();
    ASSERT_TRUE(Calm());
    ASSERT_EQ(Open<RatingPopup>().size(), 1u);
    RatingPopup* board = Open<RatingPopup>().front();
    EXPECT_EQ(board->_leagueText.Get()->text(), "CGrade");
    // Ten minutes from the reply's endsIn, shown as days, hours and minutes.
    EXPECT_EQ(board->_endLeagueTime.Get()->text(), "00  00  10");
    // Four rows: no promoted splitter, the demoted one after the second row.
    const auto& added = board->addedItems();
    // Four rows and one splitter, which stands at index 2 and has no row component.
    ASSERT_EQ(added.size(), 5u);
    EXPECT_EQ(added[2].Get()->GetComponent<RatingLeaderboardItem>(), nullptr);
    const auto* second = added[1].Get()->GetComponent<RatingLeaderboardItem>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->_username.Get()->text(), "Bo");
    // The reply's currentPosition is 2, so Bo's row is marked and Ana's is not.
    EXPECT_TRUE(second->_selector.Get()->gameObject()->activeSelf()) << "the player's row";
    EXPECT_FALSE(added[0].Get()->GetComponent<RatingLeaderboardItem>()->_selector.Get()->gameObject()->activeSelf());
    popups_->CloseAllPopups();

    // Uses the reply that is already loaded. Its previous board is empty, so the results popup
    // must be gone when the call returns.
    rating->ShowWeeklyRanksPromotion();
    EXPECT_TRUE(Open<RatingPopup>().empty()) << "no previous week to show";
}

}  // namespace
}  // namespace mx::test
