#include <vector>

#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "tests/src/account_profile/ProfileFixture.h"

namespace mx::test {
namespace {

using C = Conditions;

// The game from its first scene: the bootstrap wakes the profile manager, the splash loads the menu, and
// the menu's order runs against the local backend with the stand-ins of the later subsystems.
class StartupFlow : public ProfileFixture {
protected:
    // The manager is woken before the splash is loaded, so it exists by the time the menu's order
    // asks for an authorization. The returned pointer belongs to the current run, so it has to be
    // fetched again after Restart().
    ProfileManager* RunFromSplash() {
        ProfileManager* manager = WakeProfileManager();
        engine::SceneManager::LoadScene("Splash");
        return manager;
    }

    bool Completes() {
        // The order can complete while transfers are still open, so these are settled before a
        // test counts requests. If the order does not complete, the settling is skipped and the
        // result is false.
        return Pump([] { return OrderActions::IsCompleted(); }) && Settle();
    }
};

TEST_F(StartupFlow, ANewPlayerIsOfferedTheTutorialThenAuthorizesToCompleteAndALaterVisitGoesStraightThere) {
    int started = 0;
    int completed = 0;
    // The handles are kept because the listeners capture local counters by reference and are
    // removed at the end of the test.
    auto onStarted = EventManager::Instance().AddListener<AutorizationProcessStarted>(
        EventManager::EventDelegate<AutorizationProcessStarted>::Lambda([&](const auto&) { ++started; }));
    auto onCompleted = EventManager::Instance().AddListener<AutorizationProcessComplete>(
        EventManager::EventDelegate<AutorizationProcessComplete>::Lambda([&](const auto&) { ++completed; }));

    ProfileManager* manager = RunFromSplash();
    ASSERT_TRUE(Pump([&] { return popups_->tutorialOffers == 1; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(entered, (std::vector<C>{C::TutorialsOffer}));
    EXPECT_TRUE(Requests("/auth", "POST").empty()) << "the content update and the authorization wait";

    popups_->tutorialOfferYes();  // the tutorial is played; it returns to the menu
    // Plays the part of the finished tutorial: loading the menu again starts a new order, which
    // now passes the tutorial offer and goes on to the content update.
    loader_->LoadMainMenuSceneDirectlySync();
    ASSERT_TRUE(Completes());
    EXPECT_EQ(entered, (std::vector<C>{C::TutorialsOffer, C::UpdateBundles, C::FirstProfileAutorize,
                                       C::ProfileAutorizeComplete, C::RiderSetup, C::Complete}));
    EXPECT_TRUE(manager->IsAutorized());
    EXPECT_EQ(Requests("/gs/list").size(), 1u);
    EXPECT_EQ(Requests("/auth", "POST").size(), 1u);
    EXPECT_EQ(Requests("/profile", "GET").size(), 1u);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::IsRiderSetup), 1);
    EXPECT_GE(popups_->awaitLoginCloses, 1);

    // Only the state list is emptied. The request record is kept, so the "/auth" count of 1 below
    // shows that the second visit added no authorization.
    entered.clear();
    loader_->LoadMainMenuSceneDirectlySync();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(entered, (std::vector<C>{C::Complete}));
    EXPECT_EQ(Requests("/auth", "POST").size(), 1u);
    EventManager::Instance().RemoveListener<AutorizationProcessStarted>(onStarted);
    EventManager::Instance().RemoveListener<AutorizationProcessComplete>(onCompleted);
}

TEST_F(StartupFlow, AReturningRunAuthorizesTheSamePlayerAndShowsOnlyNewsItHasNotSeen) {
    // A stored last tutorial makes the order skip the tutorial offer, so it starts at the content
    // update.
    PrefsHelper::SetInt(PrefsKeys::LastTutorial, 1);
    backend::NewsItem item;
    item.title = "Season one";
    const std::int64_t firstNews = server_->AddNews(item);
    ProfileManager* first = RunFromSplash();
    ASSERT_TRUE(Completes());
    // Copied as a plain number, because the manager does not outlive this run and the id is
    // compared in the next one.
    const int player = *first->UserId();
    EXPECT_EQ(social_->newsShows, 1);
    EXPECT_EQ(PrefsHelper::GetString(ProfileManager::kLastNewsKey), std::to_string(firstNews));

    Restart();
    server_->ClearRequests();
    ProfileManager* second = RunFromSplash();
    ASSERT_TRUE(Completes());
    EXPECT_EQ(entered, (std::vector<C>{C::UpdateBundles, C::FirstProfileAutorize, C::ProfileAutorizeComplete,
                                       C::RiderSetup, C::Complete}));
    EXPECT_EQ(*second->UserId(), player);
    EXPECT_FALSE(second->LatestAuthResponse()->isNew);
    EXPECT_EQ(Requests("/news").size(), 1u);
    EXPECT_EQ(social_->newsShows, 0) << "the same first item is not shown again";

    item.title = "Season two";
    const std::int64_t secondNews = server_->AddNews(item);
    Restart();
    RunFromSplash();
    ASSERT_TRUE(Completes());
    EXPECT_EQ(social_->newsShows, 1);
    EXPECT_EQ(PrefsHelper::GetString(ProfileManager::kLastNewsKey), std::to_string(secondNews));
}

TEST_F(StartupFlow, ASyncThatFindsDifferencesReloadsTheMenuAndSyncsAgainWithTheSameToken) {
    PrefsHelper::SetInt(PrefsKeys::LastTutorial, 1);
    // One pass reports differences and the next does not: the first sync leads to a menu reload,
    // the second completes. That gives two syncs, two menu loads and two profile reads on one
    // authorization.
    sync_->passesWithDifferences = 1;
    ProfileManager* manager = RunFromSplash();
    ASSERT_TRUE(Completes());
    EXPECT_EQ(entered, (std::vector<C>{C::UpdateBundles, C::FirstProfileAutorize, C::CheckResyncProfileAutorize,
                                       C::ProfileAutorizeComplete, C::RiderSetup, C::Complete}));
    EXPECT_EQ(loader_->directMenuLoads, 2) << "the splash's load and the resync's reload";
    EXPECT_EQ(sync_->syncs, 2);
    EXPECT_EQ(Requests("/auth", "POST").size(), 1u) << "no new authorization for the resync";
    const auto profiles = Requests("/profile", "GET");
    ASSERT_EQ(profiles.size(), 2u);
    // An equal bearer header shows that the second pass reused the session of the first.
    EXPECT_EQ(profiles[1].Header("Authorization"), profiles[0].Header("Authorization"));
    EXPECT_FALSE(manager->IsResyncProfile());
    EXPECT_TRUE(log_->Contains("CheckResyncProfile"));
}

}  // namespace
}  // namespace mx::test
