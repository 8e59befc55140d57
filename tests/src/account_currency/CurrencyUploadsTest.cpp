#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/account/protocol/CurrencyGetResponseDTO.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/currency/ProfileCurrencyUploads.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/QuorExt.h"
#include "tests/support/CurrencyFixture.h"

namespace mx::test {
namespace {

class CurrencyUploadsTest : public CurrencyFixture {
protected:
    // The service's balances as GET "/currency" answers them.
    OnlyCurrencyInResponseDTO ServerCurrency() {
        std::optional<CurrencyGetResponseDTO> reply;
        ProfileCurrencyUploads::Instance()->DownloadCurrencies(
            [&](std::optional<CurrencyGetResponseDTO> r) { reply = r; });
        Settle();
        EXPECT_TRUE(reply && reply->currency);
        return reply && reply->currency ? *reply->currency : OnlyCurrencyInResponseDTO{};
    }

    static nlohmann::json Body(const backend::RecordedRequest& request) { return nlohmann::json::parse(request.body); }

    static std::vector<int> Counts(const nlohmann::json& list) {
        std::vector<int> counts;
        for (const auto& item : list) counts.push_back(item["count"].get<int>());
        return counts;
    }
};

TEST_F(CurrencyUploadsTest, CoinsChangeIsPostedAsTransactionAndForgottenOnConfirmation) {
    CurrencyController* currencies = MakeSyncedController();
    ASSERT_TRUE(currencies->Coins.Increase(50));
    ASSERT_TRUE(currencies->Gems.Decrease(4));
    Settle();

    // Both posts are in flight together; the service may take either first.
    auto posts = Posts("/transactions/currency");
    ASSERT_EQ(posts.size(), 2u);
    if (Body(posts[0])["coins"].is_null()) std::swap(posts[0], posts[1]);
    const auto coinsPost = Body(posts[0]);
    EXPECT_EQ(Counts(coinsPost["coins"]), std::vector<int>{50});
    EXPECT_TRUE(coinsPost["gems"].is_null());
    EXPECT_TRUE(coinsPost["fuel"].is_null());
    EXPECT_TRUE(coinsPost["energy"].is_null());
    EXPECT_EQ(Counts(Body(posts[1])["gems"]), std::vector<int>{-4});

    EXPECT_TRUE(currencies->Coins.GetTransactionPool()->Transactions().empty());
    EXPECT_TRUE(currencies->Gems.GetTransactionPool()->Transactions().empty());
    EXPECT_EQ(PrefsHelper::GetString("Transactions__Coins_42"), R"({"Transactions":[]})");
    const auto server = ServerCurrency();
    EXPECT_EQ(server.coins, 150);
    EXPECT_EQ(server.gems, 16);
    // Coins changes go to the coins-earned count, gems changes do not.
    EXPECT_EQ(stats_->changes, std::vector<int>{50});
}

TEST_F(CurrencyUploadsTest, UnconfirmedTransactionsStayQueuedAndTravelWithTheNextChange) {
    CurrencyController* currencies = MakeSyncedController();
    server_->Script("POST", "/transactions/currency", Answer(200, R"({"success":false})"), 1);
    currencies->Coins.Decrease(10);
    Settle();
    ASSERT_EQ(currencies->Coins.GetTransactionPool()->Transactions().size(), 1u);

    // Within 2 s of its hand-out the unconfirmed change is held back from the next post.
    currencies->Gems.Increase(5);
    Settle();
    auto posts = Posts("/transactions/currency");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_TRUE(Body(posts[1])["coins"].is_null());
    EXPECT_EQ(currencies->Coins.GetTransactionPool()->Transactions().size(), 1u);

    runtime_->RunFor(2.1f);
    currencies->Coins.Increase(1);
    Settle();
    posts = Posts("/transactions/currency");
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(Counts(Body(posts[2])["coins"]), (std::vector<int>{-10, 1}));
    EXPECT_TRUE(currencies->Coins.GetTransactionPool()->Transactions().empty());
    EXPECT_EQ(ServerCurrency().coins, 91);
}

TEST_F(CurrencyUploadsTest, PendingTransactionsSurviveARestartAndAreAppliedOnce) {
    CurrencyController* currencies = MakeSyncedController();
    // Neither change gets an answer the game can read.
    server_->Script("POST", "/transactions/currency", Answer(500, "upstream down"), 2);
    currencies->Coins.Decrease(30);
    currencies->Coins.Increase(7);
    Settle();
    const auto pending = currencies->Coins.GetTransactionPool()->Transactions();
    ASSERT_EQ(pending.size(), 2u);

    // The second change did reach the service once, but its reply was lost with the process.
    const std::string lost = R"({"coins":[{"id":")" + pending[1].Id + R"(","count":7}]})";
    ProfileServerCommands::Instance()->PostTransactions(lost, [](const std::string&) {});
    Settle();
    EXPECT_EQ(ServerCurrency().coins, 107);

    Restart();
    currencies = MakeController();
    EXPECT_EQ(currencies->Coins.Value(), 77);
    ASSERT_EQ(currencies->Coins.GetTransactionPool()->Transactions().size(), 2u);
    const auto before = Posts("/transactions/currency").size();
    bool answered = false;
    ProfileCurrencyUploads::Instance()->UploadTransactionCoinsGems([&] { answered = true; });
    Settle();
    EXPECT_TRUE(answered);
    const auto posts = Posts("/transactions/currency");
    ASSERT_EQ(posts.size(), before + 1);
    EXPECT_EQ(Counts(Body(posts.back())["coins"]), (std::vector<int>{-30, 7}));
    EXPECT_TRUE(currencies->Coins.GetTransactionPool()->Transactions().empty());
    EXPECT_EQ(ServerCurrency().coins, 77);

    // Confirmed: nothing is sent again, and the callback still runs at once.
    answered = false;
    ProfileCurrencyUploads::Instance()->UploadTransactionCoinsGems([&] { answered = true; });
    EXPECT_TRUE(answered);
    Settle();
    EXPECT_EQ(Posts("/transactions/currency").size(), before + 1);
}

TEST_F(CurrencyUploadsTest, EnergyAndFuelPostTheirChangesAndCapacities) {
    CurrencyController* currencies = MakeController();
    currencies->Energy.Increase(3);
    Settle();
    auto posts = Posts("/currency");
    ASSERT_EQ(posts.size(), 1u);
    const std::string energyBody = posts[0].body;
    EXPECT_EQ(energyBody.rfind(R"({"coins":0,"gems":0,"energy":3,"fuel":0,"energyCapacity":0,"fuelCapacity":0,)"
                               R"("trophies":[],"id":")",
                               0),
              0u)
        << energyBody;

    currencies->Fuel.IncreaseMaxValue(20);
    Settle();
    posts = Posts("/currency");
    ASSERT_EQ(posts.size(), 2u);
    const auto body = Body(posts[1]);
    EXPECT_EQ(body["fuel"], 20);
    EXPECT_EQ(body["fuelCapacity"], 120);
    EXPECT_EQ(body["energyCapacity"], 0);
    const auto server = ServerCurrency();
    EXPECT_EQ(server.energy, 3);
    EXPECT_EQ(server.fuel, 20);
    EXPECT_EQ(server.fuelCapacity, 120);
    // Practice energy never reaches the service.
    currencies->FakeEnergy.FillCompletely();
    Settle();
    EXPECT_EQ(Posts("/currency").size(), 2u);
}

// The local backend decides 10 trophies for a win and takes 5 for a loss, per division.
TEST_F(CurrencyUploadsTest, SuccessfulTrophyReplyDecidesTheDiscipline) {
    CurrencyController* currencies = MakeController();
    Currency& division0 = currencies->TrophiesMX.Get(0);
    division0.Increase(3);
    EXPECT_EQ(division0.Value(), 3);  // the local change stands until the reply
    Settle();
    currencies->TrophiesMX.Get(1).Increase(1);
    Settle();
    currencies->TrophiesSX.Get(0).Increase(2);
    Settle();

    const auto posts = Posts("/currency");
    ASSERT_EQ(posts.size(), 3u);
    ASSERT_EQ(Body(posts[0])["trophies"].size(), 1u);
    EXPECT_EQ(Body(posts[0])["trophies"][0]["result"], "win");
    EXPECT_EQ(Body(posts[1])["trophies"].size(), 1u) << "a taken result is not sent again";
    EXPECT_EQ(Body(posts[2])["trophies"][0]["mode"], 2);
    EXPECT_EQ(division0.Value(), 10);
    EXPECT_EQ(currencies->TrophiesMX.Get(1).Value(), 10);
    EXPECT_EQ(currencies->TrophiesSX.Get(0).Value(), 10);
    EXPECT_EQ(currencies->GetTrophiesSum(), 30);

    // A refused decrease still reports a lost race, and the service decides.
    EXPECT_FALSE(currencies->TrophiesMX.Get(1).Decrease(50));
    Settle();
    EXPECT_EQ(Body(Posts("/currency").back())["trophies"][0]["result"], "lose");
    EXPECT_EQ(currencies->TrophiesMX.Get(1).Value(), 5);
}

TEST_F(CurrencyUploadsTest, FailedTrophyRepliesChangeNothing) {
    CurrencyController* currencies = MakeController();
    currencies->TrophiesMX.Get(0).Increase(1);
    Settle();
    currencies->TrophiesMX.Get(1).Increase(1);
    Settle();
    ASSERT_EQ(currencies->TrophiesMX.GetSum(), 20);

    const std::vector<std::pair<const char*, backend::ScriptedReply>> replies = {
        {"success false", Answer(200, R"({"success":false,"trophies":[]})")},
        {"server error", Answer(500, "internal error")},
        {"success without the trophy list", Answer(200, R"({"success":true})")},
    };
    for (const auto& [name, reply] : replies) {
        SCOPED_TRACE(name);
        server_->Script("POST", "/currency", reply, 1);
        currencies->TrophiesMX.Get(0).Decrease(2);
        Settle();
        // The local change stands; no division is wiped.
        EXPECT_EQ(currencies->TrophiesMX.Get(1).Value(), 10);
    }
    EXPECT_EQ(currencies->TrophiesMX.Get(0).Value(), 4);
}

// A result the service did not take is kept, across a restart, and goes again with the next one and at the
// login sync's upload; the service counts it once.
TEST_F(CurrencyUploadsTest, ARaceResultTheServiceDidNotTakeGoesAgainAndCountsOnce) {
    CurrencyController* currencies = MakeController();
    server_->Script("POST", "/currency", Answer(500, "internal error"), 1);
    currencies->TrophiesMX.Get(0).Increase(1);
    Settle();
    Restart();
    currencies = MakeController();
    currencies->TrophiesMX.Get(1).Increase(1);
    Settle();
    auto posts = Posts("/currency");
    ASSERT_EQ(posts.size(), 2u);
    const auto first = Body(posts[0])["trophies"];
    const auto second = Body(posts[1])["trophies"];
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]["id"], first[0]["id"]);
    EXPECT_NE(second[1]["id"], first[0]["id"]);
    EXPECT_EQ(currencies->TrophiesMX.Get(0).Value(), 10);
    EXPECT_EQ(currencies->TrophiesMX.Get(1).Value(), 10);
    // Both taken: nothing is left to send again.
    ProfileCurrencyUploads::Instance()->UploadPendingTrophyResults();
    Settle();
    EXPECT_EQ(Posts("/currency").size(), 2u);
}

TEST_F(CurrencyUploadsTest, DivisionMissingFromASuccessfulReplyDropsToZero) {
    CurrencyController* currencies = MakeController();
    for (auto* division :
         {&currencies->TrophiesMX.Get(0), &currencies->TrophiesMX.Get(2), &currencies->TrophiesFMX.Get(0)}) {
        division->Increase(1);
        Settle();
    }
    ASSERT_EQ(currencies->TrophiesMX.Get(2).Value(), 10);

    server_->Script(
        "POST", "/currency",
        Answer(200, R"({"success":true,"trophiesTotal":25,"trophies":[{"division":0,"mode":0,"trophies":15},)"
                    R"({"division":5,"mode":1,"trophies":99}]})"),
        1);
    currencies->TrophiesMX.Get(0).Increase(1);
    Settle();
    EXPECT_EQ(currencies->TrophiesMX.Get(0).Value(), 15);
    EXPECT_EQ(currencies->TrophiesMX.Get(2).Value(), 0);
    // Only the reported discipline is taken over.
    EXPECT_EQ(currencies->TrophiesFMX.Get(0).Value(), 10);
    EXPECT_EQ(currencies->TrophiesFMX.Count(), 1);
}

TEST_F(CurrencyUploadsTest, ForcedSyncAndCoinsCheck) {
    CurrencyController* currencies = MakeController();
    std::string outcome;
    ProfileCurrencyUploads::Instance()->ForceSyncCurrencies([&](const std::string& text) { outcome = text; });
    Settle();
    EXPECT_EQ(outcome, "synced, changed true");
    EXPECT_EQ(currencies->Coins.Value(), 100);
    EXPECT_EQ(currencies->Gems.Value(), 20);

    server_->Script("GET", "/currency", Answer(200, R"({"success":false})"), 1);
    currencies->Coins.set_Value(1);
    ProfileCurrencyUploads::Instance()->ForceSyncCurrencies([&](const std::string& text) { outcome = text; });
    Settle();
    EXPECT_NE(outcome.find("not synced"), std::string::npos);
    EXPECT_EQ(currencies->Coins.Value(), 1);

    // The service's coins are raised to the local ones; its reply replaces the record's currency.
    currencies->Coins.set_Value(300);
    CurrencyGetResponseDTO record;
    record.success = true;
    record.currency = OnlyCurrencyInResponseDTO{};
    record.currency->coins = 100;
    record.currency->gems = 50;
    std::optional<CurrencyGetResponseDTO> checked;
    ProfileCurrencyUploads::Instance()->CheckCurrency(record, [&](const CurrencyGetResponseDTO& r) { checked = r; });
    Settle();
    const auto body = Body(Posts("/currency").back());
    EXPECT_EQ(body["coins"], 200);
    EXPECT_EQ(body["gems"], 0);
    ASSERT_TRUE(checked && checked->currency);
    EXPECT_EQ(checked->currency->coins, 300);

    const auto local = ProfileCurrencyUploads::Instance()->GetCurrencies();
    EXPECT_EQ(local.coins, 300);
    EXPECT_EQ(local.energyCapacity, 100);
    EXPECT_EQ(local.fuelCapacity, 100);
    EXPECT_TRUE(local.trophies.empty());
}

}  // namespace
}  // namespace mx::test
