// The head-to-head entry and its opponent search against the local backend: the coin and fuel checks,
// the exact query, the fee paid once, every way out costing nothing, the practice ghost and the way
// back to the menu.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestSystem.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/currency/ICoinsEarnedStats.h"
#include "src/account/currency/IRefillBookkeeping.h"
#include "src/account/economy/IEconomyTuning.h"
#include "src/account/profile/IRatingSystem.h"
#include "src/account/profile/IUserIdSource.h"
#include "src/account/protocol/ReplayPost.h"
#include "src/account/sync/ProfileService.h"
#include "src/content/Loader.h"
#include "src/frame/AllServices.h"
#include "src/frame/QuorExt.h"
#include "src/frame/SteproutineRunnerService.h"
#include "src/frame/popups/ICurrencyShopGate.h"
#include "src/frame/popups/InappTypeEnum.h"
#include "src/frame/popups/PopupsTests.h"
#include "src/frame/ui/PopupController.h"
#include "src/levels/IAppliedBike.h"
#include "src/levels/LevelManager.h"
#include "src/levels/MenuLevels.h"
#include "src/race/TrackLevelInfo.h"
#include "src/replays/BestReplay.h"
#include "src/replays/Compressor.h"
#include "src/replays/IBikeCatalog.h"
#include "src/replays/IOpponentAvatars.h"
#include "src/replays/IPlayerRig.h"
#include "src/replays/ISearchSounds.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/ReplayJson.h"
#include "src/replays/ReplaysInstall.h"
#include "src/replays/search/FindOpponentCorousel.h"
#include "tests/src/levels/LevelsFixture.h"
#include "tests/src/replays/ReplayFixtures.h"
#include "tests/support/Frames.h"
#include "tests/support/LocalBackend.h"

namespace mx {
namespace {

constexpr int kFee = 50;      // division 7's entry fee in the small catalogue
constexpr int kFuelCost = 5;  // one MX match race
constexpr int kCoinsTab = static_cast<int>(InappTypeEnum::Coins);

struct FixedTuning final : IEconomyTuning {
    int Get(Value value) const override {
        return value == Value::FuelByRaceMX_m ? kFuelCost : value == Value::FuelByRaceMX_p ? 2 : 0;
    }
};

backend::ScriptedReply NoOpponent() {
    return backend::ScriptedReply{404, R"({"error":"no opponent"})", "application/json", {}};
}

struct Bike1975 final : IAppliedBike {
    std::string GetAppliedPref(bool) const override { return "1975"; }
};

struct TwoBikes final : IBikeCatalog {
    std::vector<std::string> bikesId() const override { return {"1975", "1980"}; }
};

struct RecordingShop final : ICurrencyShopGate {
    void OpenCurrencyShop(int tab) override { tabs.push_back(tab); }
    std::vector<int> tabs;
};

// The small catalogue's menus, a menu with the currency accounts, the popup gate and the match entry,
// and the local backend as the game service with the player signed in.
class MatchEntryTest : public test::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        ASSERT_TRUE(catalogue_->LoadText(test::SmallCatalogue()));
        AllServices& c = AllServices::Container();
        c.RegisterSingle<IEconomyTuning>(std::make_shared<FixedTuning>());
        c.RegisterSingle<IAppliedBike>(std::make_shared<Bike1975>());
        c.RegisterSingle<ICurrencyShopGate>(shop_);
        c.RegisterSingle<IBikeCatalog>(std::make_shared<TwoBikes>());
        // Neighbours this suite leaves out: no pictures, sounds, leagues, rig, user or refill books.
        c.RegisterSingle<IOpponentAvatars>(nullptr);
        c.RegisterSingle<ISearchSounds>(nullptr);
        c.RegisterSingle<IRatingSystem>(nullptr);
        c.RegisterSingle<IPlayerRig>(nullptr);
        c.RegisterSingle<IUserIdSource>(nullptr);
        c.RegisterSingle<IRefillBookkeeping>(nullptr);
        c.RegisterSingle<ICoinsEarnedStats>(nullptr);
        c.RegisterSingle<ProfileService>(nullptr);  // the player card stays blank
        c.RegisterSingle<SteproutineRunnerService>(SteproutineRunnerService::Instance());
        ReplaysInstall::RegisterTemplates();

        server_ = test::StartLocalBackend(folder_);
        ASSERT_NE(server_->Port(), 0) << server_->LastError();
        ProfileServerCommands::_сonnectionServerGame = server_->BaseUrl();
        client_ = ProfileServerCommands::Instance();
        me_ = server_->SeedPlayer(Seed("me-device", "Me"));
        ASSERT_TRUE(me_.ok) << me_.error;
        client_->SetToken(me_.access_token);

        engine::GameObject* menu = engine::GameObject::Create("Menu");
        currencies_ = menu->AddComponent<CurrencyController>();
        menu->AddComponent<PopupsTests>();
        entry_ = menu->AddComponent<MultiplayerReplaysLoader>();
        Step();
        MultiplayerReplaysLoader::GhostData.reset();
        MultiplayerReplaysLoader::EntryFeePaid = 0;
        MultiplayerReplaysLoader::QuitFromGame = false;
        SetBalances(500, 100);
    }

    void TearDown() override {
        engine::Object::Destroy(entry_->gameObject());
        Step();
        server_.reset();
        ProfileServerCommands::_сonnectionServerGame.clear();
        MultiplayerReplaysLoader::GhostData.reset();
        MultiplayerReplaysLoader::TrackLevelInfoStatic.reset();
        LevelsFixture::TearDown();
        // The popup read the built-in resources of this suite's empty data folder; the next suite reads its own.
        engine::Resources::UnloadAll();
    }

    static backend::PlayerSeed Seed(std::string device, std::string nickname) {
        backend::PlayerSeed seed;
        seed.device_id = std::move(device);
        seed.nickname = std::move(nickname);
        return seed;
    }

    void SetBalances(int coins, int fuel) {
        currencies_->Coins.set_Value(coins);
        currencies_->Fuel.set_Value(fuel);
    }

    // A rival with a run on the series' track, as the backend answers opponents.
    void PostRivalRun() {
        auto rival = server_->SeedPlayer(Seed("rival-device", "Rival"));
        ASSERT_TRUE(rival.ok) << rival.error;
        ReplayPost post;
        post.trackId = "MX_A";
        post.vehicleId = "1975";
        post.division = 7;
        post.mode = 0;
        post.encodedReplay = Compressor::Compress(ReplayJson::ToJson(test::SampleReplay()));
        post.replayDuration = test::SampleReplay().ReplayTime;
        client_->SetToken(rival.access_token);
        std::optional<int> posted;
        ProfileServerCommands::RequestCallback onPosted = [&](const engine::web::WebRequest& r) {
            posted = r.responseCode();
        };
        SteproutineRunnerService::Instance()->StartCoroutine(client_->CallServerPostRequest(
            server_->BaseUrl() + "/replay", std::move(onPosted), QuorExt::ToJson(post), true, false));
        ASSERT_TRUE(Pump([&] { return posted.has_value(); }));
        ASSERT_EQ(posted, 200);
        client_->SetToken(me_.access_token);
    }

    std::shared_ptr<TrackLevelInfo> Series(const std::string& key = "0_7") {
        auto division = MenuLevels::Instance()->FindDivisionByDisciplineId(PlayMode::Multiplayer, key);
        EXPECT_NE(division, nullptr);
        return std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, key, division->Levels().front(), false,
                                                [this] { ++toMenuCalls_; });
    }

    // As the game's loop does: each open request's reply lands in the frame after it went out, however
    // busy the machine is.
    void Step() {
        runtime_->GetSystem<engine::web::WebRequestSystem>().WaitForReplies(10000);
        runtime_->Step();
    }
    bool Pump(const std::function<bool()>& done, int maxFrames = 3000) {
        return test::PumpFrames(*runtime_, done, maxFrames);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }

    FindOpponentCorousel* View() const { return engine::Object::FindObjectOfType<FindOpponentCorousel>(); }
    bool PopupOpen() const { return Singleton<PopupController>::Instance()->OpenedCount() > 0; }
    bool TrackAsked(const std::shared_ptr<TrackLevelInfo>& series) const {
        Loader* loader = Loader::Instance();
        return loader != nullptr && loader->LoadingTrackLevel() == series;
    }
    // Until the search popup shows the given trigger.
    bool UntilTrigger(const char* trigger) {
        return Pump([&] { return View() != nullptr && View()->LastTrigger() == trigger; });
    }

    std::unique_ptr<backend::Backend> server_;
    ProfileServerCommands* client_ = nullptr;
    backend::SeededPlayer me_;
    CurrencyController* currencies_ = nullptr;
    MultiplayerReplaysLoader* entry_ = nullptr;
    std::shared_ptr<RecordingShop> shop_ = std::make_shared<RecordingShop>();
    int toMenuCalls_ = 0;
};

TEST_F(MatchEntryTest, CoinsThenFuelDecideWhetherTheSearchOpens) {
    using E = MultiplayerReplaysLoader::Entry;
    struct Case {
        int coins, fuel;
        E entry;
        bool coinsShop;
    };
    const Case cases[] = {
        {kFee, kFuelCost, E::Started, false},          // exactly enough of both
        {kFee - 1, kFuelCost, E::ShortOfCoins, true},  // coins short
        {kFee, kFuelCost - 1, E::ShortOfFuel, false},  // fuel short: the low-fuel offer, no shop
        {0, 0, E::ShortOfCoins, true},                 // both short: only the coins shop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "coins " << c.coins << ", fuel " << c.fuel);
        Singleton<PopupController>::Instance()->CloseAllPopups();
        shop_->tabs.clear();
        SetBalances(c.coins, c.fuel);
        EXPECT_EQ(entry_->StartFindReplay(Series()), c.entry);
        EXPECT_EQ(shop_->tabs, c.coinsShop ? std::vector<int>{kCoinsTab} : std::vector<int>{});
        EXPECT_EQ(View() != nullptr && PopupOpen(), c.entry == E::Started);
        // Nothing is paid at entry.
        EXPECT_EQ(currencies_->Coins.Value(), c.coins);
        EXPECT_EQ(currencies_->Fuel.Value(), c.fuel);
        entry_->CancelFind();
        Frames(2);
    }
}

TEST_F(MatchEntryTest, TheQueryNamesTheSeriesWithEveryValueEncoded) {
    auto division = MenuLevels::Instance()->FindDivisionByDisciplineId(PlayMode::Multiplayer, "0_7");
    ASSERT_NE(division, nullptr);
    GameLevel odd = division->Levels().front();
    odd.Name = "MX A&mode=9/?";
    TrackLevelInfo series(PlayMode::Multiplayer, std::string("0_7"), odd, false, {});
    EXPECT_EQ(MultiplayerReplaysLoader::BuildRequest(series, *division, "19 75"),
              "?trackId=MX%20A%26mode%3D9%2F%3F&division=7&mode=0&playerId=0&vehicleId=19%2075&suddenTrackId=SD_7");
    // A division without a sudden-death level ends on an empty value.
    auto arena = MenuLevels::Instance()->FindDivisionByDisciplineId(PlayMode::Multiplayer, "2_8");
    ASSERT_NE(arena, nullptr);
    TrackLevelInfo sx(PlayMode::Multiplayer, std::string("2_8"), arena->Levels().front(), false, {});
    EXPECT_EQ(MultiplayerReplaysLoader::BuildRequest(sx, *arena, "1975"),
              "?trackId=SX_A&division=8&mode=2&playerId=0&vehicleId=1975&suddenTrackId=");
}

TEST_F(MatchEntryTest, AFoundOpponentAfterFailedAttemptsCostsTheFeeOnceAndLoadsItsGhost) {
    PostRivalRun();
    server_->Script("GET", "/replay", NoOpponent(), 2);
    engine::LogCapture log;
    auto series = Series();
    ASSERT_EQ(entry_->StartFindReplay(series), MultiplayerReplaysLoader::Entry::Started);
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(UntilTrigger(FindOpponentCorousel::kErrorTrigger)) << "attempt " << attempt;
        EXPECT_EQ(currencies_->Coins.Value(), 500);
        View()->tryAgain->onClick.Invoke();
    }
    ASSERT_TRUE(UntilTrigger(FindOpponentCorousel::kFoundTrigger));
    View()->PressClose();  // too late: the fee is paid and the track loads
    ASSERT_TRUE(Pump([&] { return TrackAsked(series); }));
    Frames(30);

    EXPECT_EQ(currencies_->Coins.Value(), 500 - kFee);
    EXPECT_TRUE(log.Contains("Pay Entry Fee: 50"));
    EXPECT_EQ(MultiplayerReplaysLoader::EntryFeePaid, kFee);
    ASSERT_TRUE(MultiplayerReplaysLoader::GhostData.has_value());
    ASSERT_TRUE(MultiplayerReplaysLoader::GhostData->OpponentInfo.has_value());
    EXPECT_EQ(MultiplayerReplaysLoader::GhostData->OpponentInfo->Nickname, "Rival");
    ASSERT_FALSE(MultiplayerReplaysLoader::GhostData->DecodedReplays.empty());
    EXPECT_EQ(MultiplayerReplaysLoader::GhostData->DecodedReplays.front(), test::SampleReplay());
    EXPECT_FALSE(PopupOpen());
    // Every attempt asked the same exact query.
    const auto requests = server_->Requests("/replay", "GET");
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.target,
                  "/replay?trackId=MX_A&division=7&mode=0&playerId=0&vehicleId=1975&suddenTrackId=SD_7");
    }
}

// Closing the popup, cancelling or restarting the search at any moment before the fee: nothing is
// charged, no ghost is kept, no track loads, and nothing of the closed search runs on.
TEST_F(MatchEntryTest, EveryWayOutBeforeTheFeeChargesNothingAndLoadsNothing) {
    PostRivalRun();
    enum class Moment { Intro, Request, Error, Wait };
    enum class Way { CloseButton, CancelFind, RestartFind };
    for (Moment moment : {Moment::Intro, Moment::Request, Moment::Error, Moment::Wait}) {
        for (Way way : {Way::CloseButton, Way::CancelFind, Way::RestartFind}) {
            SCOPED_TRACE(testing::Message()
                         << "moment " << static_cast<int>(moment) << ", way " << static_cast<int>(way));
            server_->ClearScripts();
            if (moment == Moment::Error) server_->Script("GET", "/replay", NoOpponent(), 1);
            auto series = Series();
            ASSERT_EQ(entry_->StartFindReplay(series), MultiplayerReplaysLoader::Entry::Started);
            if (moment == Moment::Request) {
                // Left in the frame the request went out: its reply (an opponent) is still to come.
                ASSERT_TRUE(UntilTrigger(FindOpponentCorousel::kIdleTrigger));
            } else if (moment == Moment::Error) {
                ASSERT_TRUE(UntilTrigger(FindOpponentCorousel::kErrorTrigger));
            } else if (moment == Moment::Wait) {
                ASSERT_TRUE(UntilTrigger(FindOpponentCorousel::kIdleTrigger));
                ASSERT_TRUE(Pump([&] { return server_->Requests("/replay", "GET").size() > 0; }));
                Frames(30);  // the opponent is in; the 3 s wait runs
            }
            if (way == Way::CloseButton) View()->PressClose();
            if (way == Way::CancelFind) entry_->CancelFind();
            if (way == Way::RestartFind) {
                server_->Script("GET", "/replay", NoOpponent(), -1);
                entry_->RestartFind();
            }
            Frames(400);  // past the intro, the 3 s wait and the found animation
            EXPECT_EQ(currencies_->Coins.Value(), 500);
            EXPECT_FALSE(MultiplayerReplaysLoader::GhostData.has_value());
            EXPECT_FALSE(TrackAsked(series));
            if (way != Way::RestartFind) {
                EXPECT_FALSE(PopupOpen());
            }
            entry_->CancelFind();
            server_->ClearRequests();
            Frames(30);
        }
    }
}

TEST_F(MatchEntryTest, ASearchStartedWhileTheLastPopupClosesKeepsItsPopup) {
    auto series = Series();
    ASSERT_EQ(entry_->StartFindReplay(series), MultiplayerReplaysLoader::Entry::Started);
    ASSERT_TRUE(UntilTrigger(FindOpponentCorousel::kIdleTrigger));
    View()->PressClose();
    ASSERT_EQ(entry_->StartFindReplay(series), MultiplayerReplaysLoader::Entry::Started);
    Frames(60);  // past the last popup's close animation
    EXPECT_TRUE(PopupOpen());
    EXPECT_NE(View()->LastTrigger(), FindOpponentCorousel::kCloseTrigger);
}

TEST_F(MatchEntryTest, CoinsThatFellBelowTheFeeDuringTheSearchFailTheMatch) {
    PostRivalRun();
    auto series = Series();
    ASSERT_EQ(entry_->StartFindReplay(series), MultiplayerReplaysLoader::Entry::Started);
    ASSERT_TRUE(Pump([&] { return server_->Requests("/replay", "GET").size() > 0; }));
    SetBalances(kFee - 1, 100);  // spent elsewhere while the search ran
    Frames(400);
    EXPECT_EQ(currencies_->Coins.Value(), kFee - 1);
    EXPECT_EQ(shop_->tabs, std::vector<int>{kCoinsTab});
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(MultiplayerReplaysLoader::GhostData.has_value());
    EXPECT_FALSE(TrackAsked(series));
}

TEST_F(MatchEntryTest, APracticeRacesThePlayersOwnBestRunOrNoGhost) {
    auto series = Series();
    series = std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::string("0_7"), series->Level(), true,
                                              std::function<void()>());
    using P = PracticeType;
    // No best run yet: the practice still loads, without a ghost.
    EXPECT_EQ(entry_->StartPractice(series, P::BestEver), MultiplayerReplaysLoader::Entry::Started);
    EXPECT_FALSE(MultiplayerReplaysLoader::GhostData.has_value());
    EXPECT_TRUE(TrackAsked(series));

    const Replay run = test::SampleReplay();
    ASSERT_TRUE(BestReplay::Instance()->SaveBestReplay("7", "MX_A", "1975", run.ReplayTime,
                                                       Compressor::Compress(ReplayJson::ToJson(run))));
    for (P type : {P::BestEver, P::BestBike}) {
        EXPECT_EQ(entry_->StartPractice(series, type), MultiplayerReplaysLoader::Entry::Started);
        ASSERT_TRUE(MultiplayerReplaysLoader::GhostData.has_value());
        ASSERT_EQ(MultiplayerReplaysLoader::GhostData->DecodedReplays.size(), 1u);
        EXPECT_EQ(MultiplayerReplaysLoader::GhostData->DecodedReplays[0], run);
        EXPECT_FALSE(MultiplayerReplaysLoader::GhostData->OpponentInfo.has_value());
    }
    EXPECT_EQ(entry_->StartPractice(series, P::NoGhost), MultiplayerReplaysLoader::Entry::Started);
    EXPECT_FALSE(MultiplayerReplaysLoader::GhostData.has_value());
    // Practice fuel is the practice's cost, not the match's.
    SetBalances(0, 1);
    EXPECT_EQ(entry_->StartPractice(series, P::NoGhost), MultiplayerReplaysLoader::Entry::ShortOfFuel);
}

TEST_F(MatchEntryTest, TheMenuReopensWhereThePlayerCameFromAfterALevel) {
    auto series = Series();
    Loader::Instance()->set_LoadingTrackLevel(series);
    // A level's way back to the menu is noted for the next menu.
    ReplaysInstall::ListenToLevels();
    LevelManager::OnQuitToMenu.Invoke();
    ASSERT_TRUE(MultiplayerReplaysLoader::QuitFromGame);
    engine::GameObject::Create("NextMenu")->AddComponent<MultiplayerReplaysLoader>();
    Frames(2);
    EXPECT_EQ(toMenuCalls_, 1);
    EXPECT_FALSE(MultiplayerReplaysLoader::QuitFromGame);
    // A menu start without a level before it runs nothing.
    engine::GameObject::Create("ThirdMenu")->AddComponent<MultiplayerReplaysLoader>();
    Frames(2);
    EXPECT_EQ(toMenuCalls_, 1);
}

}  // namespace
}  // namespace mx
