/*
 * Pins down the order in which the state machine runs its listeners and what they see of the
 * current and previous state. Listeners are registered per state, either as an object with a
 * member function or as a lambda, and ChangeState runs them before it returns. The tests therefore
 * compare a recorded list of calls right after each change, with no engine loop or waiting.
 */
#include "src/frame/GameStateMachine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"

namespace mx {
namespace {

// The recorded texts print these as numbers: None 0, Offer 1, Update 2, Done 3.
enum class Order { None, Offer, Update, Done };

// Writes down its calls in order. It asks the machine for its state from inside the callback,
// because that is the moment the tests are about; SetUp has to set the pointer first.
struct Watcher {
    GameStateMachine<Order>* machine = nullptr;
    std::vector<std::string> calls;
    void OnOffer() { calls.push_back("enter offer, prev " + std::to_string(int(machine->PreviousState()))); }
    void OnOfferFinish() { calls.push_back("finish offer, current " + std::to_string(int(machine->CurrentState()))); }
    void OnUpdate() { calls.push_back("enter update"); }
    void OnDone() { calls.push_back("enter done"); }
};

class GameStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override { w.machine = &m; }
    GameStateMachine<Order> m;
    Watcher w;
};

TEST_F(GameStateMachineTest, EnterAndFinishSeeTheRightStates) {
    EXPECT_EQ(m.CurrentState(), Order::None);
    m.AddListener(Order::Offer, &w, &Watcher::OnOffer);
    m.AddFinishListener(Order::Offer, &w, &Watcher::OnOfferFinish);
    m.ChangeState(Order::Offer);
    // Leaving Offer runs its finish listener while the current state is still Offer, hence the 1
    // in the text; Update becomes current afterwards.
    m.ChangeState(Order::Update);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"enter offer, prev 0", "finish offer, current 1"}));
    EXPECT_EQ(m.PreviousState(), Order::Offer);
}

TEST_F(GameStateMachineTest, SameValueRunsNothingAndActionsAreNeverDoubled) {
    m.AddListener(Order::Offer, &w, &Watcher::OnOffer);
    m.AddListener(Order::Offer, &w, &Watcher::OnOffer);  // a fresh equal action replaces the first
    m.ChangeState(Order::Offer);
    EXPECT_EQ(w.calls.size(), 1u);
    m.ChangeState(Order::Offer);
    EXPECT_EQ(w.calls.size(), 1u);
    // The repeated change must not touch the previous state either: it stays None and does not
    // become Offer.
    EXPECT_EQ(m.PreviousState(), Order::None);

    m.RemoveListener(Order::Offer, &w, &Watcher::OnOffer);
    m.RemoveListener(Order::Done, &w, &Watcher::OnDone);  // no list: nothing
    // Going through None makes the next change to Offer a real one, so a listener that was still
    // registered would be called a second time.
    m.ChangeState(Order::None);
    m.ChangeState(Order::Offer);
    EXPECT_EQ(w.calls.size(), 1u);
}

TEST_F(GameStateMachineTest, ReAddingMovesToTheEnd) {
    m.AddListener(Order::Offer, &w, &Watcher::OnOffer);
    m.AddListener(Order::Offer, &w, &Watcher::OnUpdate);
    // Adding an equal action drops the old entry and appends the new one, so OnUpdate moves to the
    // front.
    m.AddListener(Order::Offer, &w, &Watcher::OnOffer);
    m.ChangeState(Order::Offer);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"enter update", "enter offer, prev 0"}));
}

TEST_F(GameStateMachineTest, NestedChangeRunsBeforeTheRestOfTheOuterList) {
    std::vector<std::string> seen;
    m.AddListener(Order::Offer, GameStateMachine<Order>::Action::Lambda([&] { m.ChangeState(Order::Update); }));
    m.AddListener(Order::Offer, GameStateMachine<Order>::Action::Lambda(
                                    [&] { seen.push_back("outer sees " + std::to_string(int(m.CurrentState()))); }));
    m.AddListener(Order::Update, GameStateMachine<Order>::Action::Lambda([&] { seen.push_back("update"); }));
    // Offer's first listener switches to Update at once, and Update's list runs to its end inside
    // that call. Offer's second listener then still runs, but reads state 2.
    m.ChangeState(Order::Offer);
    EXPECT_EQ(seen, (std::vector<std::string>{"update", "outer sees 2"}));
    EXPECT_EQ(m.PreviousState(), Order::Offer);
}

TEST_F(GameStateMachineTest, RestorePreviousReentersWithoutEqualityTest) {
    m.AddListener(Order::Offer, &w, &Watcher::OnOffer);
    m.AddListener(Order::Update, &w, &Watcher::OnUpdate);
    m.ChangeState(Order::Offer);
    m.ChangeState(Order::Update);
    // Restoring copies the previous state into the current one and leaves the previous as it was.
    // Both are now Offer, so the entry text says prev 1, not 2.
    m.RestorePreviousState();
    EXPECT_EQ(m.CurrentState(), Order::Offer);
    m.RestorePreviousState();  // current and previous now equal: leaves and re-enters the same value
    EXPECT_EQ(w.calls, (std::vector<std::string>{"enter offer, prev 0", "enter update", "enter offer, prev 1",
                                                 "enter offer, prev 1"}));
}

TEST_F(GameStateMachineTest, ThrowingListenerIsLoggedAndTheOthersRun) {
    engine::LogCapture log;
    m.AddListener(Order::Done, GameStateMachine<Order>::Action::Lambda([] { throw std::runtime_error("bad"); }));
    m.AddListener(Order::Done, &w, &Watcher::OnDone);
    // The exception is caught around the single listener: it ends up in the log as an error, the
    // next listener runs and the new state stands.
    EXPECT_NO_THROW(m.ChangeState(Order::Done));
    EXPECT_EQ(w.calls, std::vector<std::string>{"enter done"});
    EXPECT_EQ(m.CurrentState(), Order::Done);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "bad"));
}

}  // namespace
}  // namespace mx
