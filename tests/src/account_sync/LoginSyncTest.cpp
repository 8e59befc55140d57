/*
 * Runs the real login sync inside the whole start order against the local backend, and checks what
 * is uploaded, what is taken from the server and how many menu reloads that costs. A new profile
 * uploads its local state in one pass. A returning one merges, and each pass that changes
 * something locally reloads the menu and syncs again, up to a limit of three passes. Tests of
 * returning players complete one run first, then change the server or the stored preferences and
 * start the same install again. The last tests make single calls fail and require the order to
 * complete all the same.
 */
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "src/account/economy/IncreaseCurrency.h"
#include "src/account/sync/LoginSync.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "tests/src/account_sync/SyncFixture.h"

namespace mx::test {
namespace {

using C = Conditions;

// Inside this namespace the fixture hides the class under test, which is why that class is written
// as mx::LoginSync further down.
class LoginSync : public SyncFixture {};

// The states of a start without a resync. Comparing with this list also proves that
// CheckResyncProfileAutorize was not entered.
const std::vector<C> kStraightThrough = {C::UpdateBundles, C::FirstProfileAutorize, C::ProfileAutorizeComplete,
                                         C::RiderSetup, C::Complete};

TEST_F(LoginSync, ANewProfileUploadsEverythingBeforeThePreferencesAndCompletesInOnePass) {
    // Local progress of several kinds is stored before the run: a setting, a play total, a choice
    // and two bought items. The style is marked both in the preferences and on the rider's object.
    PrefsHelper::SetInt(PrefsKeys::SenseValue, 4);
    PrefsHelper::SetInt(PrefsKeys::GamesPlayed, 9);
    PrefsHelper::SetInt("JerseyColor", 3);
    PrefsHelper::SetInt("RedStyle_Bought", 1);
    customizators_->rider.red.bought = true;
    PrefsHelper::SetInt(PrefsKeys::GetTierBought("Tier1"), 1);

    ProfileManager* manager = RunFromSplash();
    ASSERT_TRUE(Completes());
    EXPECT_EQ(entered, kStraightThrough);
    EXPECT_EQ(loader_->directMenuLoads, 1) << "no reload";
    EXPECT_TRUE(manager->IsSyncEnded());
    EXPECT_TRUE(log_->Contains("Login sync: a new profile"));
    // The mark of a new profile is taken by the order's completion, which asks for the first coins.
    EXPECT_TRUE(log_->Contains("first coins grant asked for"));

    // Position gives the place of a request in the recorded order and is negative when there was
    // none, so presence is asserted before places are compared.
    const int preferences = Position("/preferences", "POST");
    ASSERT_GE(preferences, 0);
    for (const char* path : {"/stats", "/currency", "/profile"}) {
        const int upload = Position(path, "POST");
        ASSERT_GE(upload, 0) << path;
        EXPECT_LT(upload, preferences) << path << " goes before the preferences";
    }
    EXPECT_EQ(Body(Requests("/stats", "POST").at(0))["gamesPlayed"], 9) << "all local totals";

    // Only-bought is false for a new profile even on the first authorization: choices went too.
    const auto server = ServerPreferences();
    EXPECT_EQ(server.at("SenseValue"), "4");
    EXPECT_EQ(server.at("LastTutorial"), "1");
    EXPECT_EQ(server.at("JerseyColor"), "3");
    EXPECT_EQ(server.count("RedStyle_Bought"), 1u);
    EXPECT_EQ(server.count("Tier1_Bought"), 1u);
    // Keys without local data must not be created on the server: the blue style was not bought and
    // no whip was chosen.
    EXPECT_EQ(server.count("BlueStyle_Bought"), 0u);
    EXPECT_EQ(server.count("CurrentWhip"), 0u) << "a choice with nothing stored is not synced";

    // After the sync the sets are rebuilt: every entry waits for the next upload again.
    EXPECT_FALSE(manager->_boughtPrefs.GetNotUpdated().empty());
}

TEST_F(LoginSync, AReturningDeviceTakesTheServersDifferencesReloadsOnceAndCompletesOnTheSecondPass) {
    RunFromSplash();
    ASSERT_TRUE(Completes());
    // Meanwhile another device of the player bought things and changed a setting.
    ServerSets({{"SenseValue", "7"},
                {"1975_Bought", ""},
                {"BlueStyle_Bought", ""},
                {"Tier2_Bought", ""},
                {FakeLevelMenus::kPractice, ""},
                {"CurrentWhip", "2"},
                {"SomethingThisSceneLacks", "1"}});

    Restart();
    ProfileManager* manager = RunFromSplash();
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(log_->Contains("Login sync: a returning player"));
    EXPECT_EQ(entered, (std::vector<C>{C::UpdateBundles, C::FirstProfileAutorize, C::CheckResyncProfileAutorize,
                                       C::ProfileAutorizeComplete, C::RiderSetup, C::Complete}));
    EXPECT_EQ(loader_->directMenuLoads, 2) << "the splash's load and one resync";
    // The first pass finds the differences and the second finds none, with two profile reads each.
    // The counts cover this run alone.
    EXPECT_EQ(Requests("/profile", "GET").size(), 4u) << "two passes, each reading before and after";
    EXPECT_EQ(Requests("/auth", "POST").size(), 1u);
    EXPECT_TRUE(manager->IsSyncEnded());

    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::SenseValue), 7);
    EXPECT_EQ(PrefsHelper::GetInt("CurrentWhip"), 2);
    EXPECT_EQ(PrefsHelper::GetInt("1975_Bought"), 1);
    EXPECT_TRUE(customizators_->rider.blue.bought);
    EXPECT_FALSE(customizators_->rider.blue.savedOnServer) << "a bought style from the server is not posted back";
    EXPECT_EQ(PrefsHelper::GetInt("Tier2_Bought"), 1);
    EXPECT_EQ(PrefsHelper::GetInt(FakeLevelMenus::kPractice), 1);
    // An unknown server key leaves no trace in the local preferences.
    EXPECT_FALSE(PrefsHelper::HasKey("SomethingThisSceneLacks"));
    EXPECT_FALSE(log_->Contains("first coins grant asked for"));
    EXPECT_TRUE(Requests("/stats", "POST").empty()) << "statistics go up once, for a new profile";
}

TEST_F(LoginSync, ReturningPlayersLocalChoiceWinsAndOnlyTheFirstAuthorizationOfAnInstallPostsOnlyBoughtKeys) {
    RunFromSplash();
    ASSERT_TRUE(Completes());

    // Same install, a later run: the local choice differs from the server's copy and is posted.
    Restart();
    // Written after the restart has reopened the store and before the splash starts the order, so
    // the sync finds 5 locally against the server's older copy.
    PrefsHelper::SetInt(PrefsKeys::SenseValue, 5);
    RunFromSplash();
    ASSERT_TRUE(Completes());
    // Posting a local choice changes nothing on this device, so there is no reload and the only
    // menu load is the splash's.
    EXPECT_EQ(loader_->directMenuLoads, 1);
    EXPECT_EQ(ServerPreferences().at("SenseValue"), "5");

    // The install forgets that it ever signed in: only bought keys go, the server's values come down.
    Restart();
    // Without this key the next authorization counts as the install's first, which reverses the
    // direction for choices: the local 6 is dropped for the 5 that the previous run posted.
    engine::storage::PlayerPrefs::DeleteKey(PrefsKeys::LoggedInKey);
    PrefsHelper::SetInt(PrefsKeys::SenseValue, 6);
    PrefsHelper::SetInt(PrefsKeys::GetTierBought("Tier1"), 1);
    RunFromSplash();
    ASSERT_TRUE(Completes());
    const auto posts = Requests("/preferences", "POST");
    ASSERT_GE(posts.size(), 2u);
    // Only the first post is checked for bought keys. Later posts of the run may carry choices
    // again, once the server's values have been taken.
    const auto firstPost = Body(posts[0]);
    for (const auto& p : firstPost["preferences"]) EXPECT_NE(p["key"], "SenseValue") << "only bought keys";
    EXPECT_EQ(loader_->directMenuLoads, 2) << "the server's value is a difference: one reload";
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::SenseValue), 5);
    EXPECT_EQ(ServerPreferences().count("Tier1_Bought"), 1u);
}

TEST_F(LoginSync, AServerValueThatNeverComparesEqualStopsReloadingAfterThreePasses) {
    RunFromSplash();
    ASSERT_TRUE(Completes());
    // "007" is stored as 7 and posted back as "7": it never reads as equal.
    server_->Script(
        "GET", "/profile",
        Answer(200, R"({"success":true,"isNew":false,"profile":{"id":1,"userId":1,)"
                    R"("preferences":[{"key":"SenseValue","value":"007"},{"key":"SenseValue","value":"1"}],)"
                    R"("players":[{"id":1,"nickname":"Rider"}]}})"));

    Restart();
    ProfileManager* manager = RunFromSplash();
    ASSERT_TRUE(Completes());
    // Passes one and two each end in a reload and the third gives up, so the loads are 1 + 2 = 3.
    // The order still completes with the sync ended.
    EXPECT_EQ(loader_->directMenuLoads, 3) << "the splash's load and two resyncs";
    EXPECT_TRUE(log_->Contains("still differs after 3 passes"));
    EXPECT_TRUE(manager->IsSyncEnded());
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::SenseValue), 7) << "the first of a duplicated key wins";
    EXPECT_TRUE(log_->Contains("Duplicates On Response"));
    EXPECT_EQ(manager->Nickname, "Rider") << "a returning profile's nickname replaces the local one";
}

TEST_F(LoginSync, ServerBalancesAreTakenWithAReloadAndACapacityTheServerLacksIsPostedAndKept) {
    RunFromSplash();
    ASSERT_TRUE(Completes());
    // Kept as a number because the controller is looked up again after the restart. The fallback
    // of -1 makes a missing capacity fail the next assertion.
    const int localEnergyCapacity = CurrencyController::Instance()->Energy.MaxValue().value_or(-1);
    ASSERT_GT(localEnergyCapacity, 0);
    // The reply mixes the cases: 500 coins differ from the local balance, an energy capacity of 0
    // counts as lacking, and a fuel capacity of 50 is usable. It stays the same on the second
    // pass, where the coins already match, so one reload is enough.
    server_->Script("GET", "/currency",
                    Answer(200, R"({"success":true,"currency":{"id":1,"coins":500,"gems":0,"energy":0,"fuel":0,)"
                                R"("energyCapacity":0,"fuelCapacity":50},"trophiesTotal":0,"trophies":[]})"));

    Restart();
    RunFromSplash();
    ASSERT_TRUE(Completes());
    EXPECT_EQ(loader_->directMenuLoads, 2) << "the coins differed once";
    CurrencyController* currencies = CurrencyController::Instance();
    EXPECT_EQ(currencies->Coins.Value(), 500);
    EXPECT_EQ(currencies->Energy.MaxValue(), localEnergyCapacity) << "the local capacity is kept";
    EXPECT_EQ(currencies->Fuel.MaxValue(), 50);
    EXPECT_TRUE(log_->Contains("Energy capacity from server < 0"));
    bool posted = false;
    // Other currency posts may be recorded too, so the test looks for one with the expected
    // content. The defaults of -1 keep an absent field from passing as a sent 0, and the energy
    // default of 0 cannot match, since the local capacity is above 0.
    for (const auto& post : Requests("/currency", "POST")) {
        const auto body = Body(post);
        if (body.value("energyCapacity", 0) == localEnergyCapacity && body.value("fuelCapacity", -1) == 0 &&
            body.value("coins", -1) == 0)
            posted = true;
    }
    EXPECT_TRUE(posted) << "the capacity check posts the energy capacity alone";
}

TEST_F(LoginSync, ASecondAuthorizationWhileASyncRunsReplacesItAndTheProcessCompletesOnce) {
    int completed = 0;
    auto onCompleted = EventManager::Instance().AddListener<AutorizationProcessComplete>(
        EventManager::EventDelegate<AutorizationProcessComplete>::Lambda([&](const auto&) { ++completed; }));
    // The first sync is held in its readiness wait until the second has started, so the second always
    // comes while the first runs, whatever the network's pace.
    levels_->initialized = false;
    ProfileManager* manager = RunFromSplash();
    // Counts the starts from the log by exact text, so a later pass with another number is not
    // taken for a new sync.
    const auto syncsStarted = [&] {
        int started = 0;
        for (const auto& line : log_->lines()) started += line.text == "Login sync: pass 1 started" ? 1 : 0;
        return started;
    };
    ASSERT_TRUE(Pump([&] { return syncsStarted() == 1; }));
    // Comes while the first sync still waits for the levels. The newer sync takes over, and the
    // older one has to end without announcing completion.
    manager->Authorization(false, false);
    ASSERT_TRUE(Pump([&] { return syncsStarted() == 2; }));
    // Released only after both have started. From here the waiting syncs can go on, and just one
    // may reach the end.
    levels_->initialized = true;
    ASSERT_TRUE(Completes());
    EventManager::Instance().RemoveListener<AutorizationProcessComplete>(onCompleted);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log_->Contains("gave way to a newer sync"));
    // The log must agree with the event count: the replaced sync does not write the final line
    // either.
    int synced = 0;
    for (const auto& line : log_->lines()) synced += line.text == "Synced" ? 1 : 0;
    EXPECT_EQ(synced, 1);
    EXPECT_TRUE(manager->IsSyncEnded());
}

TEST_F(LoginSync, LosingThePreferenceStoreGrantsNoSecondFirstCoins) {
    RunFromSplash();
    ASSERT_TRUE(Completes());
    // Grants the coins for the first time and returns true. The mark goes to the server with the
    // preferences, which lets it outlive the local store.
    ASSERT_TRUE(IncreaseCurrency::Instance()->FirstEnterAddCoins());
    ASSERT_TRUE(Settle());
    const int coins = CurrencyController::Instance()->Coins.Value();
    EXPECT_EQ(ServerPreferences().count(PrefsKeys::FirstAddCoins), 1u) << "the grant is on the account";

    for (const bool mergedFirst : {true, false}) {
        SCOPED_TRACE(mergedFirst ? "asked after the sync" : "asked while the sync's merge has not run");
        // Restart() is split into its parts here, because the files have to be removed while the
        // store is closed: after EndRun() and before StartRun() opens it again.
        EndRun();
        // SQLite may keep recent writes in the "-wal" file beside the database, with "-shm" as its
        // index, so all three go to make the loss complete. Removing a file that does not exist is
        // not an error.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(folder_ / "persistent" / (std::string("prefs.sqlite") + suffix));
        }
        entered.clear();
        StartRun();
        RunFromSplash();
        if (mergedFirst) {
            ASSERT_TRUE(Completes());
        } else {
            // The profile has been read, the merge into the store not yet made: the read profile answers.
            ASSERT_TRUE(Pump([] {
                // The manager is looked up on each frame and may not exist yet, hence the null
                // check. Pumping stops as soon as the profile has been read, before the order is
                // complete.
                const ProfileManager* manager = engine::Object::FindObjectOfType<ProfileManager>();
                return manager != nullptr && manager->LatestProfileResponse().has_value();
            }));
            EXPECT_TRUE(IncreaseCurrency::IsFirstCoinsAdded());
            ASSERT_TRUE(Completes());
        }
        EXPECT_TRUE(log_->Contains("Login sync: a returning player"));
        EXPECT_TRUE(IncreaseCurrency::IsFirstCoinsAdded());
        // A second grant must be refused and the balance must stay as it was before the loss,
        // whichever moment the question was asked at.
        EXPECT_FALSE(IncreaseCurrency::Instance()->FirstEnterAddCoins());
        ASSERT_TRUE(Settle());
        EXPECT_EQ(CurrencyController::Instance()->Coins.Value(), coins);
    }
}

TEST_F(LoginSync, ANewProfileStepNotConfirmedIsMadeAgainAtTheNextStart) {
    // The profile fields' post fails: the service already stopped calling the profile new (the
    // currency record landed), as after a kill before the last reply.
    server_->Script("POST", "/profile", Answer(500, "down"), 1);
    RunFromSplash();
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(log_->Contains("Login sync: a new profile"));
    // The run completes despite the failed post, but the pending mark stays in the preferences,
    // and it is what makes the next start repeat the step.
    EXPECT_TRUE(PrefsHelper::HasKey(mx::LoginSync::kNewProfilePendingKey));

    Restart();
    PrefsHelper::SetInt(PrefsKeys::GamesPlayed, 4);  // progress before the step was done
    RunFromSplash();
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(log_->Contains("Login sync: a new profile"));
    EXPECT_TRUE(log_->Contains("cut short; made again"));
    for (const char* path : {"/stats", "/currency", "/profile"})
        EXPECT_EQ(Requests(path, "POST").size() >= 1, true) << path;
    // The repeated step sends the totals as they are now, so progress made between the two starts
    // is included.
    EXPECT_EQ(Body(Requests("/stats", "POST").at(0))["gamesPlayed"], 4);
    EXPECT_FALSE(PrefsHelper::HasKey(mx::LoginSync::kNewProfilePendingKey)) << "confirmed this time";

    Restart();
    RunFromSplash();
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(log_->Contains("Login sync: a returning player"));
    // With the mark gone, the third start takes the returning path, which does not upload
    // statistics.
    EXPECT_TRUE(Requests("/stats", "POST").empty());
}

// Each call of the sync fails in turn, with an error status or a reply that cannot be read; the
// authorization still completes in the same run.
struct Failure {
    const char* method;
    const char* path;
    int status;
    // With a status of 200 the failure lies in the body alone: text that does not parse, or a
    // reply saying success is false.
    const char* body;
};

// Each row of the table below becomes a test of its own with a fresh SetUp, so one scripted
// failure does not reach the next row.
class LoginSyncFailure : public SyncFixture, public ::testing::WithParamInterface<Failure> {};

TEST_P(LoginSyncFailure, DoesNotHangTheStartGameOrder) {
    const Failure failure = GetParam();
    // Scripted before the run and without a count, so a repeated call in the same run fails as
    // well.
    server_->Script(failure.method, failure.path, Answer(failure.status, failure.body));
    ProfileManager* manager = RunFromSplash();
    ASSERT_TRUE(Completes()) << failure.method << " " << failure.path;
    // A failed call must not be taken for a difference: the states are those of a clean start,
    // with no resync.
    EXPECT_EQ(entered, kStraightThrough);
    EXPECT_TRUE(manager->IsSyncEnded());
    // Also holds for the row that fails this very post, since the backend records a request
    // whatever it answers.
    EXPECT_FALSE(Requests("/preferences", "POST").empty());
}

// Every row starts from a new profile, so the table covers the uploads of that path, the
// geolocation request at "/json" and the currency and profile reads.
INSTANTIATE_TEST_SUITE_P(
    EachCall, LoginSyncFailure,
    ::testing::Values(Failure{"POST", "/stats", 200, "not json"}, Failure{"POST", "/stats", 500, "{}"},
                      Failure{"POST", "/currency", 500, "oops"}, Failure{"POST", "/profile", 500, ""},
                      Failure{"GET", "/json", 500, "no geolocation"}, Failure{"POST", "/preferences", 500, ""},
                      Failure{"GET", "/currency", 200, R"({"success":false})"},
                      Failure{"GET", "/currency", 500, "<html>"}, Failure{"GET", "/profile", 500, "down"}));

TEST_F(LoginSync, AFailingTransactionUploadOfAReturningPlayerDoesNotHangEither) {
    RunFromSplash();
    ASSERT_TRUE(Completes());
    Restart();
    // Scripted after the first run has completed, so that run leaves a normal player behind and
    // only the returning start meets the failures. The currency read fails too, and the merge is
    // then left out instead of holding up the order.
    server_->Script("POST", "/transactions/currency", Answer(500, "down"));
    server_->Script("GET", "/currency", Answer(500, "down"));
    ProfileManager* manager = RunFromSplash();
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(manager->IsSyncEnded());
    EXPECT_TRUE(log_->Contains("currencies not merged"));
}

}  // namespace
}  // namespace mx::test
