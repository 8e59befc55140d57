/*
 * Walks the menu's start order through its states and checks the sequence entered and the calls
 * made on its neighbours. VisitMenu() loads the menu scene and clears the record, so the entered
 * list covers one visit, while the profile and popup counters run on through the whole test. The
 * fake profile merely counts requests, so the order halts wherever it waits for the profile
 * manager, and the tests push it on with ChangeState. Stored preferences and the run's completed
 * flag decide where a visit begins.
 */
#include <vector>

#include "engine/core/Object.h"
#include "tests/src/frame_order/OrderFixture.h"

namespace mx::test {
namespace {

using C = Conditions;

class StartGameOrder : public OrderFixture {
protected:
    void MarkFirstTutorialDone() { PrefsHelper::SetInt(PrefsKeys::LastTutorial, 1); }

    // The rider setup belongs to the menu scene, so ask again after each visit; the pointer from
    // an earlier visit must not be kept. It is null when the order has another kind of setup or
    // none.
    standin::StandinFirstRiderSetup* RiderSetupOfMenu() {
        return dynamic_cast<standin::StandinFirstRiderSetup*>(Order()->_riderSetup.Get());
    }
};

TEST_F(StartGameOrder, AFirstRunGoesThroughTheUpdateAndTheAuthorizationToCompleteAndALaterVisitStraightThere) {
    MarkFirstTutorialDone();
    VisitMenu();
    EXPECT_EQ(entered, (std::vector<C>{C::UpdateBundles, C::FirstProfileAutorize}));
    EXPECT_EQ(profile_->firstAuthorizations, 1);
    EXPECT_FALSE(OrderActions::IsCompleted());

    // What the profile manager does once authorization and sync have ended.
    Order()->StartGameState.ChangeState(C::ProfileAutorizeComplete);
    // No frame runs between the change and this check: the states up to Complete follow one
    // another inside the one call.
    EXPECT_EQ(entered, (std::vector<C>{C::UpdateBundles, C::FirstProfileAutorize, C::ProfileAutorizeComplete,
                                       C::RiderSetup, C::Complete}));
    EXPECT_EQ(popups_->awaitLoginCloses, 1);
    EXPECT_EQ(RiderSetupOfMenu()->setupRuns, 1);
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::IsRiderSetup), 1);
    EXPECT_TRUE(OrderActions::IsCompleted());

    // Completion is remembered for the run and not by the scene, so the new order starts at
    // Complete and the authorization count stays at 1.
    VisitMenu();
    EXPECT_EQ(entered, (std::vector<C>{C::Complete}));
    EXPECT_EQ(profile_->firstAuthorizations, 1) << "the content was checked once per run";
    Order()->StartGameState.ChangeState(C::Complete);
    EXPECT_EQ(entered.size(), 1u) << "entering the current state again does nothing";
}

TEST_F(StartGameOrder, ARiderSetupDoneOnAnEarlierRunIsSkipped) {
    MarkFirstTutorialDone();
    // The stored key stands for the earlier run, and the setup counter must stay at 0 although the
    // order still ends in Complete.
    PrefsHelper::SetInt(PrefsKeys::IsRiderSetup, 1);
    VisitMenu();
    Order()->StartGameState.ChangeState(C::ProfileAutorizeComplete);
    EXPECT_EQ(Order()->CurrentState(), C::Complete);
    EXPECT_EQ(RiderSetupOfMenu()->setupRuns, 0);
}

TEST_F(StartGameOrder, WithoutTheFirstTutorialOnlyTheOfferRunsAndItsYesRunsTheTutorial) {
    // Ten frames instead of three give a wrongly queued state time to show itself.
    VisitMenu(10);
    EXPECT_EQ(entered, (std::vector<C>{C::TutorialsOffer}));
    EXPECT_EQ(popups_->tutorialOffers, 1);
    EXPECT_EQ(profile_->firstAuthorizations, 0) << "the queue is not filled";

    ASSERT_TRUE(popups_->tutorialOfferYes);
    popups_->tutorialOfferYes();
    EXPECT_TRUE(loader_->IsFirstTutorialsCompleted());
    runtime_->Step();
    EXPECT_EQ(Order()->CurrentState(), C::TutorialsOffer) << "the order stays there for the rest of the visit";

    // Nothing is marked by hand here: the tutorial run by the yes answer is what lets this visit
    // take the normal path.
    VisitMenu();
    EXPECT_EQ(entered, (std::vector<C>{C::UpdateBundles, C::FirstProfileAutorize}));
}

TEST_F(StartGameOrder, AResyncRequestAtStartWinsOverACompletedOrder) {
    MarkFirstTutorialDone();
    VisitMenu();
    Order()->StartGameState.ChangeState(C::ProfileAutorizeComplete);
    ASSERT_TRUE(OrderActions::IsCompleted());

    // Raised only after the order has completed, as otherwise the visit could not show which of
    // the two takes precedence. The fake leaves the check unanswered, so the order stays in that
    // state.
    profile_->resync = true;
    VisitMenu();
    EXPECT_EQ(entered, (std::vector<C>{C::CheckResyncProfileAutorize}));
    EXPECT_EQ(profile_->resyncChecks, 1);
}

TEST_F(StartGameOrder, TheFirstCoinsAreAskedForOnceWhenCompleteFindsTheKey) {
    MarkFirstTutorialDone();
    PrefsHelper::SetInt(PrefsKeys::NeedAddFirstCoinsAfterLogin, 1);
    VisitMenu();
    Order()->StartGameState.ChangeState(C::ProfileAutorizeComplete);
    EXPECT_EQ(RiderSetupOfMenu()->addCoinsCalls, 1);
    EXPECT_FALSE(PrefsHelper::HasKey(PrefsKeys::NeedAddFirstCoinsAfterLogin));

    // The count is 0 and not 1 because this visit has its own rider setup, and the key was removed
    // when the coins were asked for.
    VisitMenu();
    EXPECT_EQ(RiderSetupOfMenu()->addCoinsCalls, 0);
}

TEST_F(StartGameOrder, ABareOrderWithoutSceneLinksLeavesTheFirstCoinsKeyForTheMenu) {
    PrefsHelper::SetInt(PrefsKeys::NeedAddFirstCoinsAfterLogin, 1);
    // No menu has been loaded, so this instance comes without a rider setup, and the states below
    // have to be entered by hand.
    OrderActions* bare = Order();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->CurrentState(), C::None);
    bare->StartGameState.ChangeState(C::RiderSetup);
    EXPECT_EQ(bare->CurrentState(), C::RiderSetup) << "no rider setup: the order waits";
    bare->StartGameState.ChangeState(C::Complete);
    EXPECT_TRUE(OrderActions::IsCompleted());
    EXPECT_TRUE(PrefsHelper::HasKey(PrefsKeys::NeedAddFirstCoinsAfterLogin));
}

TEST_F(StartGameOrder, ASecondOrderInTheSceneLosesItsComponentAndBindsNothing) {
    engine::SceneManager::RegisterScene("TwoOrders", [](engine::Scene) {
        // Both orders are created in the same scene load, and one frame later a single component
        // must be left, the one Instance() returns.
        engine::GameObject::Create("A")->AddComponent<OrderActions>();
        engine::GameObject::Create("B")->AddComponent<OrderActions>();
    });
    engine::SceneManager::LoadScene("TwoOrders");
    runtime_->Step();
    const auto orders = engine::Object::FindObjectsOfType<OrderActions>();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders.front(), Order());
    EXPECT_NE(engine::GameObject::Find("B"), nullptr) << "only the component goes, not its object";
}

TEST_F(StartGameOrder, TheReturnedLoginStatesOfferTheLoginAndActOnEitherAnswer) {
    MarkFirstTutorialDone();
    VisitMenu();
    Order()->StartGameState.ChangeState(C::ReturnedLoginToFbOffer);
    EXPECT_EQ(popups_->awaitLoginCloses, 1);
    EXPECT_EQ(popups_->returnedLoginOffers, 1);

    // Accepting the login also stores the rider setup as done, so a later pass would skip it.
    Order()->StartGameState.ChangeState(C::ReturnedLoginToFbOfferYes);
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::IsRiderSetup), 1);
    EXPECT_EQ(Order()->CurrentState(), C::ReturnedLoginToFbOfferYes) << "no finish event on this path";

    Order()->StartGameState.ChangeState(C::ReturnedLoginToFbOfferNo);
    // The pair is erase, then keep: declining erases nothing and keeps the profile.
    EXPECT_EQ(profile_->authorizations, (std::vector<std::pair<bool, bool>>{{false, true}}));
}

}  // namespace
}  // namespace mx::test
