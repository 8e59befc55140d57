#include <optional>
#include <string>

#include "tests/src/account_sync/SyncFixture.h"

namespace mx::test {
namespace {

class Statistics : public SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        manager_ = RunFromSplash();
        ASSERT_TRUE(Completes());
        server_->ClearRequests();
    }

    PlayerStats& Stats() { return manager_->PlayerStats(); }

    ProfileManager* manager_ = nullptr;
};

TEST_F(Statistics, ChangesArePostedAsDeltasAndTheServiceTotalsReplaceTheLocalValues) {
    int updates = 0;
    Stats().OnStatsUpdated.Add([&] { ++updates; });
    Stats().AddGamesLost(1);  // the race start
    ASSERT_TRUE(Settle());
    std::optional<StatsPostResponseDTO> reply;
    Stats().AddGamesWon(3, true, [&](const std::optional<StatsPostResponseDTO>& r) { reply = r; });
    EXPECT_EQ(Stats().GamesWon(), 3) << "locally the change itself";
    EXPECT_EQ(Stats().GamesLost(), 1);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(reply && reply->success);

    const auto posts = Requests("/stats", "POST");
    ASSERT_EQ(posts.size(), 2u);
    // Each change carries its own id, which the service applies once.
    auto first = Body(posts[0]);
    auto second = Body(posts[1]);
    ASSERT_TRUE(first["id"].is_string() && second["id"].is_string());
    EXPECT_NE(first["id"], second["id"]);
    first.erase("id");
    second.erase("id");
    EXPECT_EQ(first, nlohmann::json::parse(R"({"playerId":0,"gamesLost":1})"));
    EXPECT_EQ(second, nlohmann::json::parse(R"({"playerId":0,"gamesWon":1,"gamesLost":-1})"));
    // The service turned the loss counted at the start into one win.
    EXPECT_EQ(Stats().GamesWon(), 1);
    EXPECT_EQ(Stats().GamesLost(), 0);
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::GamesWon), 1);
    EXPECT_GE(updates, 4) << "each change and each reply";

    // One post at a time: each reply carries the service's totals and replaces every local value, and
    // the service answers parallel posts in any order, so an older total could land last.
    Stats().SetMaxSpeed(88.0f);
    ASSERT_TRUE(Settle());
    Stats().AddMetersDrove(250);
    ASSERT_TRUE(Settle());
    Restart();
    manager_ = RunFromSplash();
    EXPECT_EQ(Stats().GamesWon(), 1) << "restored from the store";
    EXPECT_EQ(Stats().MetersDrove(), 250);
    EXPECT_FLOAT_EQ(Stats().MaxSpeed(), 88.0f);
}

// A change the service did not take is kept across a restart; the next login sync sends it, and the
// service's totals are taken only once nothing waits.
TEST_F(Statistics, AChangeTheServiceDidNotTakeReachesItAtTheNextLoginSync) {
    server_->Script("POST", "/stats", Answer(500, "internal error"), 2);
    Stats().AddGamesPlayed(1);
    ASSERT_TRUE(Settle());
    Stats().AddRating(30);  // the first change goes again with it: both refused
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Requests("/stats", "POST").size(), 3u);
    EXPECT_EQ(Stats().GamesPlayed(), 1);
    EXPECT_EQ(Stats().Rating(), 30);

    Restart();
    manager_ = RunFromSplash();
    ASSERT_TRUE(Completes());
    std::optional<StatsGetResponseDTO> server;
    Stats().DownloadStats([&](const auto& r) { server = r; });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(server && server->stats);
    EXPECT_EQ(server->stats->games_played.value_or(0), 1);
    EXPECT_EQ(server->stats->rating.value_or(0), 30);
    EXPECT_EQ(Stats().GamesPlayed(), 1);
    EXPECT_EQ(Stats().Rating(), 30);
    server_->ClearRequests();
    Stats().UploadPending();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Requests("/stats", "POST").empty()) << "nothing left to send";
}

TEST_F(Statistics, IgnoredChangesStoreAnnounceAndPostNothing) {
    int updates = 0;
    Stats().OnStatsUpdated.Add([&] { ++updates; });
    Stats().AddCoinsEarned(0);
    Stats().AddCoinsEarned(-5);
    Stats().AddRating(0);
    Stats().SetMaxSpeed(Stats().MaxSpeed());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(Requests("/stats", "POST").empty());
    EXPECT_EQ(Stats().Rating(), 0);
    EXPECT_EQ(Stats().CoinsEarned(), 0);
}

TEST_F(Statistics, CoinGainsOfTheCoinAccountCountAsCoinsEarned) {
    CurrencyController* currencies = CurrencyController::Instance();
    ASSERT_NE(currencies, nullptr);
    currencies->Coins.Increase(40);
    currencies->Coins.Decrease(10);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Stats().CoinsEarned(), 40);
    const auto posts = Requests("/stats", "POST");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(Body(posts[0])["coinsEarned"], 40);
}

TEST_F(Statistics, AnUnreadableOrIncompleteReplyStillAnswersAndChangesNothingMore) {
    Stats().AddTricksDone(2);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Stats().TricksDone(), 2);

    server_->Script("POST", "/stats", Answer(200, "<html>busy</html>"), 1);
    // The kept change goes again with the next one: both answered without totals.
    server_->Script("POST", "/stats", Answer(200, R"({"success":true,"updated":[]})"), 2);
    server_->Script("POST", "/stats", Answer(200, R"({"success":true,"updated":[{"tricks_done":9}]})"), 1);
    int answers = 0;
    bool unreadable = false;
    Stats().AddTricksDone(1, [&](const auto& r) {
        ++answers;
        unreadable = !r.has_value();
    });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(unreadable) << "counted as a failed post: the caller is still answered";
    EXPECT_EQ(Stats().TricksDone(), 3);
    Stats().AddTricksDone(1, [&](const auto&) { ++answers; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Stats().TricksDone(), 4) << "no totals in the reply: the local values stay";
    Stats().SetMaxSpeed(50.0f, [&](const auto&) { ++answers; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(Stats().TricksDone(), 9);
    EXPECT_FLOAT_EQ(Stats().MaxSpeed(), 0.0f) << "a record without a value sets it to 0";
    EXPECT_EQ(PrefsHelper::GetFloat(PrefsKeys::MaxSpeed), 0.0f);
}

}  // namespace
}  // namespace mx::test
