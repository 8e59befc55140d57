// A whole timed series against the local backend: the first race charges fuel and holds back trophies,
// every race posts its run, the series settles with trophies, coins and the fuel refund; with the
// backend stopped mid-way the won coins, the statistics and the fuel refund wait in storage and reach the
// service once it returns, each applied once.
#include <map>

#include "engine/core/Object.h"
#include "src/account/currency/ProfileCurrencyUploads.h"
#include "src/account/economy/IEconomyTuning.h"
#include "src/account/profile/ProfileManager.h"
#include "src/account/profile/IProfileSocial.h"
#include "src/account/profile/IRatingSystem.h"
#include "src/content/IMenuLevelsLookup.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/race/results/IAfterSeriesRewards.h"
#include "src/race/results/IGhostRuns.h"
#include "src/race/results/IResultsDivisions.h"
#include "src/race/results/IRiderPortraits.h"
#include "src/race/results/RaceMiddleResultsPanel.h"
#include "src/race/results/RaceResultsControllerMX.h"
#include "src/race/results/RaceResultsControllerPractice.h"
#include "tests/src/race/RaceFixture.h"
#include "tests/support/CurrencyFixture.h"

namespace mx::test {
namespace {

constexpr int kFuelCost = 10;
constexpr int kPracticeFuelCost = 4;

class KnownDivisions final : public IMenuLevelsLookup, public IResultsDivisions {
public:
    std::optional<GameLevel> FindFirstLevel(PlayMode, std::string_view) override { return std::nullopt; }
    std::optional<KnownDivision> FindDivision(PlayMode, std::string_view id) override {
        return id == "0_1" ? std::optional<KnownDivision>(KnownDivision{}) : std::nullopt;
    }
    std::optional<ResultsDivision> Find(PlayMode, std::string_view id) override {
        if (id != "0_1") return std::nullopt;
        ResultsDivision d;
        d.Id = 1;
        d.Number = 1;
        d.TropheyCapacity = 100;
        d.TropheyLose = 5;
        d.TropheyWin = 15;
        d.EntryFee = 50;
        d.PrizzeCoins = 100;
        return d;
    }
};

class FuelTuning final : public IEconomyTuning {
public:
    int Get(Value value) const override {
        if (value == Value::FuelByRaceMX_p) return kPracticeFuelCost;
        return value == Value::FuelByRaceMX_m ? kFuelCost : 0;
    }
};

class TimedGhostRuns final : public IGhostRuns {
public:
    std::optional<GhostRun> RunOf(engine::GameObject*) override { return run; }
    void ZeroScores(engine::GameObject*) override {}
    GhostRun run;
};

class SeriesSettlementTest : public CurrencyFixture {
protected:
    void SetUp() override {
        CurrencyFixture::SetUp();
        auto& c = AllServices::Container();
        auto divisions = std::make_shared<KnownDivisions>();
        c.RegisterSingle<IMenuLevelsLookup>(std::shared_ptr<IMenuLevelsLookup>(divisions));
        c.RegisterSingle<IResultsDivisions>(std::shared_ptr<IResultsDivisions>(divisions));
        c.RegisterSingle<IEconomyTuning>(std::shared_ptr<IEconomyTuning>(std::make_shared<FuelTuning>()));
        c.RegisterSingle<IGhostRuns>(std::shared_ptr<IGhostRuns>(runs));
        c.RegisterSingle<IRiderPortraits>(nullptr);
        c.RegisterSingle<IAfterSeriesRewards>(nullptr);
        c.RegisterSingle<IRatingSystem>(nullptr);
        c.RegisterSingle<IProfileSocial>(nullptr);
        IRaceLevel::set_Current(&level);
        IGhostSpawner::set_Current(&ghosts);
        currencies = MakeSyncedController();
        currencies->Fuel.set_Value(100);
        GameLevel track("t1", "", "Whoops Valley", 2, 0, 0, 0);
        series = std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::string("0_1"), track, false,
                                                  std::function<void()>());
        Loader::Instance()->set_LoadingTrackLevel(series);
        engine::GameObject* clockNode = engine::GameObject::Create("Clock");
        clockNode->AddComponent<GameTimer>();
        clockNode->AddComponent<GameTimerController>();
        ghosts.Add(1);
        // The profile keeps the statistics the series counts from its start.
        profile = engine::GameObject::Create("Profile")->AddComponent<ProfileManager>();
        engine::GameObject* results = engine::GameObject::Create("Results");
        middle = results->AddComponent<RaceMiddleResultsPanel>();
        controller = results->AddComponent<RaceResultsControllerMX>();
        controller->RaceMiddleResultsPanel_ = middle;
        controller->RaceCompleteEvent.Add([this](bool won) { completed.push_back(won); });
        runtime_->Step();
    }
    void TearDown() override {
        IRaceLevel::set_Current(nullptr);
        IGhostSpawner::set_Current(nullptr);
        if (Loader* loader = Loader::Instance()) loader->set_LoadingTrackLevel(nullptr);
        CurrencyFixture::TearDown();
        AllServices::Container().Clear();
    }
    float ClockTime() const { return GameTimerController::Instance()->GameTimer()->CurrentTime(); }
    // One race: prepared, started, ridden for a while, finished against a ghost `ghostMargin` slower.
    void Race(float ghostMargin) {
        level.prepare.Invoke();
        level.started.Invoke();
        for (int i = 0; i < 120; ++i) runtime_->Step();
        runs->run.ReplayTime = ClockTime() + ghostMargin;
        level.finishedEvent.Invoke();
    }
    // The middle panel's winner and the step to the next race.
    void ToNextRace() {
        middle->GhostFinished(ghosts.SpawnedGhosts().front());
        const int before = series->CurrentRacing();
        PumpFramesNetworkFree(
            *runtime_, [&] { return series->CurrentRacing() != before; }, 2000);
        level.nextRaces = 0;
    }
    int Trophies() { return currencies->TrophiesMX.Get(0).Value(); }
    nlohmann::json ServerCurrency() {
        auto reply = server_->Handle("GET", "/currency", "", player_.access_token);
        return nlohmann::json::parse(reply.body)["currency"];
    }

    nlohmann::json ServerStats() {
        auto reply = server_->Handle("GET", "/stats", "", player_.access_token);
        return nlohmann::json::parse(reply.body)["stats"];
    }

    BareLevel level;
    StandingGhosts ghosts;
    std::shared_ptr<TimedGhostRuns> runs = std::make_shared<TimedGhostRuns>();
    std::shared_ptr<TrackLevelInfo> series;
    CurrencyController* currencies = nullptr;
    ProfileManager* profile = nullptr;
    RaceMiddleResultsPanel* middle = nullptr;
    RaceResultsControllerMX* controller = nullptr;
    std::vector<bool> completed;
};

TEST_F(SeriesSettlementTest, AWonSeriesSettlesTrophiesCoinsAndFuelOnTheService) {
    auto* scenario = engine::GameObject::Create("Level")->AddComponent<LevelScenarioMX>();
    scenario->Init(&level, LevelDisciplineMode::MX);
    level.scenario = scenario;
    currencies->TrophiesMX.Get(0).set_Value(3);
    Race(1.0f);
    EXPECT_EQ(currencies->Fuel.Value(), 100 - kFuelCost);
    EXPECT_EQ(controller->settlement.decreasedTrophies, 3);  // only what the account holds
    EXPECT_EQ(series->RacingWins(), 1);
    EXPECT_TRUE(completed.empty());
    ToNextRace();
    ASSERT_EQ(series->CurrentRacing(), 2);
    Race(0.0f);  // equal times: the ghost's race
    EXPECT_EQ(series->GhostRacingWins(), 1);
    EXPECT_TRUE(completed.empty());
    Settle();
    ToNextRace();
    ASSERT_EQ(series->CurrentRacing(), 3);
    Race(2.0f);
    ASSERT_EQ(completed, std::vector<bool>{true});
    EXPECT_EQ(currencies->Fuel.Value(), 100);  // the charged fuel back
    EXPECT_EQ(currencies->Coins.Value(), 200);
    Settle();
    EXPECT_EQ(ServerCurrency()["coins"], 200);
    // Every race posted its run; the body's keys in the protocol's order.
    const auto posts = Posts("/leaderboard");
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(
        posts[0].body.rfind("{\"trackType\":0,\"trackId\":\"Whoops Valley\",\"division\":1,\"score\":0,\"time\":", 0),
        0u)
        << posts[0].body;
    ASSERT_EQ(controller->tList.size(), 2u);
    EXPECT_EQ(controller->tList[0].CollectedCoins, 50);
    EXPECT_EQ(controller->tList[0].CollectedTrophies, 15);
    EXPECT_EQ(controller->tList[1].CollectedCoins, -50);
    // The service's answer to the trophy result decides the division's trophies.
    EXPECT_FALSE(Posts("/currency").empty());
}

TEST_F(SeriesSettlementTest, WithTheBackendStoppedMidwayTheSettlementReachesItOnceItReturns) {
    auto* scenario = engine::GameObject::Create("Level")->AddComponent<LevelScenarioMX>();
    scenario->Init(&level, LevelDisciplineMode::MX);
    level.scenario = scenario;
    PlayerStats& stats = profile->PlayerStats();
    // The service's fuel as the local one, so the charge and the refund can be followed there.
    server_->Handle("POST", "/currency", R"({"fuel":100})", player_.access_token);
    Race(1.0f);  // charges the fuel and counts the lost game while the service is there
    Settle();
    EXPECT_EQ(ServerCurrency()["fuel"], 100 - kFuelCost);
    EXPECT_EQ(ServerStats()["games_lost"], 1);
    ToNextRace();
    server_->Stop();
    Race(1.0f);
    ASSERT_EQ(completed, std::vector<bool>{true});
    Settle();
    EXPECT_EQ(currencies->Fuel.Value(), 100);
    EXPECT_EQ(currencies->Coins.Value(), 200);
    EXPECT_EQ(stats.GamesWon(), 1);
    EXPECT_EQ(stats.Rating(), 100);
    ASSERT_NE(currencies->Coins.GetTransactionPool(), nullptr);
    EXPECT_EQ(currencies->Coins.GetTransactionPool()->Transactions().size(), 1u);
    ASSERT_EQ(server_->Start(port_), port_);
    // The next login sync posts what was kept (the queue after its resend interval); twice over, as when
    // a reply is lost: the service applies each once.
    for (int i = 0; i < 150; ++i) runtime_->Step();
    for (int i = 0; i < 2; ++i) {
        ProfileCurrencyUploads::Instance()->UploadTransactionCoinsGems();
        ProfileCurrencyUploads::Instance()->UploadPendingCurrencyChanges();
        stats.UploadPending();
    }
    Settle();
    EXPECT_EQ(ServerCurrency()["coins"], 200);
    EXPECT_EQ(ServerCurrency()["fuel"], 100) << "the refund, once";
    const auto totals = ServerStats();
    EXPECT_EQ(totals["games_won"], 1);
    EXPECT_EQ(totals["games_lost"], 0) << "the start's lost game taken back once";
    EXPECT_EQ(totals["rating"], 100);
    EXPECT_TRUE(currencies->Coins.GetTransactionPool()->Transactions().empty());
    // The resent posts' answers can come in any order from a busy service, so the local values take the
    // service's totals as the next login sync does, by downloading them.
    stats.DownloadStats();
    Settle();
    EXPECT_EQ(stats.GamesWon(), 1) << "the service's totals";
    EXPECT_EQ(stats.GamesLost(), 0);
    EXPECT_EQ(stats.Rating(), 100);
    // Nothing is left to send.
    server_->ClearRequests();
    ProfileCurrencyUploads::Instance()->UploadPendingCurrencyChanges();
    stats.UploadPending();
    Settle();
    EXPECT_TRUE(Posts("/currency").empty());
    EXPECT_TRUE(Posts("/stats").empty());
}

TEST_F(SeriesSettlementTest, ARefusedFuelChargeRefundsNothing) {
    auto* scenario = engine::GameObject::Create("Level")->AddComponent<LevelScenarioMX>();
    scenario->Init(&level, LevelDisciplineMode::MX);
    level.scenario = scenario;
    currencies->Fuel.set_Value(kFuelCost - 1);  // too little: the charge is refused
    Race(1.0f);
    ToNextRace();
    Race(1.0f);
    ASSERT_EQ(completed, std::vector<bool>{true});
    EXPECT_EQ(currencies->Fuel.Value(), kFuelCost - 1);
}

TEST_F(SeriesSettlementTest, ALostSeriesKeepsTheHeldBackTrophiesAndTheFuel) {
    auto* scenario = engine::GameObject::Create("Level")->AddComponent<LevelScenarioMX>();
    scenario->Init(&level, LevelDisciplineMode::MX);
    level.scenario = scenario;
    currencies->TrophiesMX.Get(0).set_Value(8);
    Race(-1.0f);
    ToNextRace();
    Race(0.0f);
    ASSERT_EQ(completed, std::vector<bool>{false});
    EXPECT_EQ(currencies->Fuel.Value(), 100 - kFuelCost);
    EXPECT_EQ(currencies->Coins.Value(), 100);
    EXPECT_EQ(controller->settlement.decreasedTrophies, 5);
    EXPECT_EQ(controller->tList[0].CollectedTrophies, -5);
}

TEST_F(SeriesSettlementTest, PracticeChargesItsFuelOncePerSceneAndSettlesNothing) {
    engine::Object::DestroyImmediate(controller->gameObject());
    GameLevel track("t1", "", "Whoops Valley", 2, 0, 0, 0);
    Loader::Instance()->set_LoadingTrackLevel(std::make_shared<TrackLevelInfo>(
        PlayMode::Multiplayer, std::string("0_1"), track, true, std::function<void()>()));
    auto* practice = engine::GameObject::Create("Practice")->AddComponent<RaceResultsControllerPractice>();
    std::vector<bool> results;
    practice->RaceCompleteEvent.Add([&results](bool won) { results.push_back(won); });
    runtime_->Step();
    Race(1.0f);
    Race(-1.0f);  // a restart: no second charge; the ghost was faster
    EXPECT_EQ(currencies->Fuel.Value(), 100 - kPracticeFuelCost);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(currencies->Coins.Value(), 100);
    EXPECT_EQ(Trophies(), 0);
    Settle();
    EXPECT_TRUE(Posts("/leaderboard").empty());
}

}  // namespace
}  // namespace mx::test
