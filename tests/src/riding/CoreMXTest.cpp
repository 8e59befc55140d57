// The vehicle core's frame rules (input flags, the brake held after a spawn, the crash in a trick,
// the cancel-trick event after a landing), its wiring interface, and the refusal of an incomplete
// vehicle template.
#include <nlohmann/json.hpp>

#include "RidingTestSupport.h"
#include "src/riding/RidingContent.h"
#include "engine/core/Template.h"
#include "src/riding/RiderAnimation.h"
#include "src/riding/IInstanceCore.h"

using namespace engine;
using namespace mx;
using ridetest::RidingTest;

namespace {

// Steps one spawned core with automatic physics simulation off, so a test decides itself what the
// wheels touch by writing their IsGrounded flags.
class CoreFrames : public RidingTest {
protected:
    void SetUp() override {
        RidingTest::SetUp();
        Physics::set_autoSimulation(false);
        core = Spawn({0.0f, 5.0f, 0.0f});
        // A failed ASSERT in SetUp makes gtest skip the test body, so the tests may use core
        // unchecked.
        ASSERT_NE(core, nullptr);
    }
    void Key(KeyCode k, bool down) { Input::InjectKey(k, down); }
    CoreMX* core = nullptr;
};

}  // namespace

// A spawned core starts in PrepareForStart, which brakes without any key. The first throttle ends
// that state, and releasing the key does not bring it back: neither throttle nor brake is on then.
TEST_F(CoreFrames, TheBrakeHoldsAfterASpawnUntilTheFirstThrottle) {
    UIGameInputHandler::set_IsInput(true);
    Steps(1);
    EXPECT_TRUE(core->PrepareForStart());
    EXPECT_TRUE(core->isStopButtonPressed);  // nothing pressed, yet braking
    Key(KeyCode::UpArrow, true);
    Steps(1);
    EXPECT_FALSE(core->PrepareForStart());
    EXPECT_TRUE(core->isAccelButtonPressed);
    EXPECT_FALSE(core->isStopButtonPressed);
    Key(KeyCode::UpArrow, false);
    Steps(1);
    EXPECT_FALSE(core->isAccelButtonPressed);
    EXPECT_FALSE(core->isStopButtonPressed);  // free from then on
    Key(KeyCode::DownArrow, true);
    Key(KeyCode::LeftArrow, true);
    Steps(1);
    EXPECT_TRUE(core->isStopButtonPressed);
    EXPECT_TRUE(core->isMassBackButtonPressed);
    EXPECT_FALSE(core->isMassForwardButtonPressed);
}

// Input is not opened at first, so the held keys set no flag. Later it is open with the same keys
// still down, and a computer rider has to ignore them.
TEST_F(CoreFrames, AClosedGateReadsNothingAndAComputerRiderKeepsItsFlags) {
    Key(KeyCode::UpArrow, true);
    Key(KeyCode::RightArrow, true);
    Steps(1);
    EXPECT_FALSE(core->isAccelButtonPressed);
    EXPECT_FALSE(core->isMassForwardButtonPressed);
    EXPECT_TRUE(core->isStopButtonPressed);  // the spawn brake: the throttle never came through

    core->AI = true;
    // Chosen against the keys: the right arrow is down and the left is not, so a core that still
    // read the keyboard would drop this flag.
    core->isMassBackButtonPressed = true;
    UIGameInputHandler::set_IsInput(true);
    Steps(2);
    EXPECT_TRUE(core->isMassBackButtonPressed);
    EXPECT_FALSE(core->isAccelButtonPressed);
}

TEST_F(CoreFrames, LandingFrontThenRearCancelsTheTricksOnceAfterTheFrame) {
    int cancels = 0;
    core->AddCancelTrickEvent(Delegate<void()>::Lambda([&cancels] { ++cancels; }));
    int changes = 0;
    core->OnGroundedStateChange.Add([&changes] { ++changes; });
    Steps(1);  // spawned in the air
    ASSERT_EQ(core->CurrentGroundedState(), GroundedState::InAirBoth);
    // One wheel alone does not ask for the cancel; the request comes when the second one lands.
    core->_ground->FrontWheel()->IsGrounded = true;
    Steps(1);
    EXPECT_EQ(core->CurrentGroundedState(), GroundedState::FrontGrounded);
    EXPECT_EQ(cancels, 0);
    core->_ground->RearWheel()->IsGrounded = true;
    // Several steps in one frame: the request is answered once, after the frame.
    rt->Step(0.06f);
    EXPECT_EQ(core->CurrentGroundedState(), GroundedState::BothGrounded);
    EXPECT_EQ(cancels, 1);
    // The flag carries the request from the step to the end of the frame and is cleared once
    // answered, so the steps below raise nothing more.
    EXPECT_FALSE(core->IsNeedCancelTricks);
    Steps(3);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(changes, 3);  // None->InAirBoth, ->FrontGrounded, ->BothGrounded
}

// The queries depend on the previous and the current state, and the two are equal again once the
// listeners have run. They therefore have to be asked inside the callback, as the lambda does, and
// not after the step.
TEST_F(CoreFrames, JustQueriesAreTrueOnlyInsideTheChangeNotification) {
    std::vector<std::string> seen;
    core->OnGroundedStateChange.Add([&] {
        std::string s;
        if (core->IsJustAirBoth()) s += "air ";
        if (core->IsJustGrounded()) s += "grounded ";
        if (core->IsJustManual()) s += "manual ";
        if (core->IsJustGroundedBoth()) s += "both ";
        if (core->IsJustGroundedBothAfterOneWheel()) s += "afterOne ";
        if (core->IsJustOneWheel()) s += "one ";
        seen.push_back(s);
    });
    Steps(1);
    core->_ground->RearWheel()->IsGrounded = true;
    Steps(1);
    core->_ground->FrontWheel()->IsGrounded = true;
    Steps(1);
    // Leaving the air on the rear wheel counts as grounded, manual and one wheel together. When
    // the front follows, "grounded" is missing because a wheel was already down, and "afterOne"
    // marks that the landing went over a single wheel.
    EXPECT_EQ(seen, (std::vector<std::string>{"air ", "grounded manual one ", "both afterOne "}));
    // Between steps the previous state equals the current one.
    EXPECT_EQ(core->PrevGroundedState(), core->CurrentGroundedState());
    EXPECT_FALSE(core->IsJustGroundedBoth());
    EXPECT_TRUE(core->IsGroundBoth());
}

// The rear wheel alone is enough to turn a running trick into a crash. Two steps follow the
// contact, and the second must not raise the event again.
TEST_F(CoreFrames, ATrickStillRunningWhenAWheelTouchesCrashesTheVehicle) {
    int crashes = 0;
    core->AddCrashEvent(Delegate<void()>::Lambda([&crashes] { ++crashes; }));
    UIGameInputHandler::set_IsInput(true);
    core->IsTrick = true;
    Steps(2);
    EXPECT_FALSE(core->IsCrash());  // in the air a trick may run
    core->_ground->RearWheel()->IsGrounded = true;
    Steps(2);
    EXPECT_TRUE(core->IsCrash());
    EXPECT_TRUE(core->IsCrashed());
    EXPECT_EQ(crashes, 1);
    EXPECT_FALSE(UIGameInputHandler::IsInput());  // the crash closes the riding input
    EXPECT_TRUE(log->Contains("OnCrashed"));
}

TEST_F(CoreFrames, TheWiringInterfaceStoresWhatTheLevelHandsIn) {
    IInstanceCore& i = *core;
    EXPECT_EQ(i.Id(), "1975");
    i.set_Id("other");
    EXPECT_EQ(core->Id(), "other");
    EXPECT_EQ(i.GetTransform(), core->transform());
    i.set_IsFinished(true);
    EXPECT_TRUE(core->IsFinished());
    i.SetCheckTrick([](int index) { return index == 3; });
    ASSERT_TRUE(core->CheckTrick);
    EXPECT_TRUE(core->CheckTrick(3));
    i.LinkGetterTrickIndexByName([](const std::string& n) { return n == "Wheelie" ? 7 : -1; });
    EXPECT_EQ(core->GetTrickIndexByName("Wheelie"), 7);
    // The formula tells its arguments apart: (2, 3) gives 2 + 30 = 32, while swapped ones would
    // give 23.
    i.LinkGetterTrickIndexByCategory([](int n, int category) { return n + 10 * category; });
    EXPECT_EQ(core->GetTrickIndexByCategory(2, 3), 32);
    int started = -1;
    int held = -1;
    i.AddStartTrickEvent(Delegate<void(int)>::Lambda([&started](int t) { started = t; }));
    // The core-only template has no rider animation: give it the part the core reads.
    core->_animation = core->gameObject()->AddComponent<RiderAnimation>();
    // Needs _animation in place, because the handler is attached to that part's own
    // OnTrickFixHolded, the event raised below.
    i.AddTrickFixHoldedEvent(Delegate<void(int)>::Lambda([&held](int t) { held = t; }));
    core->OnStartTrick.Invoke(5);
    core->_animation->OnTrickFixHolded.Invoke(6);
    EXPECT_EQ(started, 5);
    EXPECT_EQ(held, 6);
    // Raising the start event informs the listeners but makes no trick current, which reads as -1.
    EXPECT_EQ(core->GetCurrentTrickIndex(), -1);
}

// ---------------------------------------------------------------------------------------------
// An incomplete template is refused when it wakes.

namespace {

struct MissingCase {
    const char* name;
    const char* removedFrom;  // object path of the node that loses a component
    const char* type;         // the component type removed
    const char* message;      // what the error names
};

// Returns the rider template of bike 1975 without the first component of type c.type on the node
// at c.removedFrom, or a null value if the path leads nowhere. A type not found on that node
// leaves the template whole.
nlohmann::json Without(const MissingCase& c) {
    nlohmann::json j = RidingContent::RiderTemplate(RidingContent::FindBike("1975"));
    // Walk the path of names below the root.
    nlohmann::json* node = &j;
    std::string path = c.removedFrom;
    std::size_t start = 0;
    while (start < path.size()) {
        // For "Bike/RearFork/RearWheel" the slashes are at 4 and 13, giving Bike, RearFork and
        // RearWheel. No slash follows the last piece, so npos takes the rest of the path and ends
        // the walk.
        const std::size_t end = path.find('/', start);
        const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A pointer into j, so that the later erase changes the value that is returned. A node
        // without children runs an empty loop here and leaves next null.
        nlohmann::json* next = nullptr;
        for (auto& child : (*node)["children"])
            if (child["name"] == name) next = &child;
        if (next == nullptr) return {};
        node = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    auto& comps = (*node)["components"];
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if ((*it)["type"] == c.type) {
            // Erasing invalidates the iterator, so the loop has to stop at once.
            comps.erase(it);
            break;
        }
    }
    return j;
}

class IncompleteVehicle : public RidingTest, public ::testing::WithParamInterface<MissingCase> {};

}  // namespace

TEST_P(IncompleteVehicle, IsRefusedWithAClearError) {
    const MissingCase& c = GetParam();
    const nlohmann::json j = Without(c);
    ASSERT_FALSE(j.is_null());
    auto tpl = Template::FromJson("Broken", j);
    GameObject* root = Object::Instantiate(*tpl, Vector3(0.0f, 1.0f, 0.0f), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    CoreMX* core = root->GetComponentInChildren<CoreMX>(true);
    ASSERT_NE(core, nullptr);
    EXPECT_FALSE(core->IsAssembled());
    EXPECT_FALSE(core->enabled());
    EXPECT_TRUE(log->Contains(LogType::Error, "is incomplete")) << c.name;
    EXPECT_TRUE(log->Contains(LogType::Error, c.message)) << c.name;
    // It never runs: no exception, no movement of the frozen vehicle's core state.
    UIGameInputHandler::set_IsInput(true);
    Input::InjectKey(KeyCode::UpArrow, true);
    Steps(20);
    // With the input open and the key down, an assembled core would have set this flag, as the
    // spawn brake test shows.
    EXPECT_FALSE(core->isAccelButtonPressed);
}

// The lambda makes each case's name part of the test's name, so the names must be unique and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Riding, IncompleteVehicle,
    ::testing::Values(
        MissingCase{"NoGroundController", "Bike", "GroundMXController", "ground controller"},
        MissingCase{"NoCrashController", "Bike", "CrashMXController", "crash controller"},
        MissingCase{"NoBody", "Bike", "Rigidbody", "bike body"},
        MissingCase{"NoFrontSensor", "Bike/FrontFork/FrontWheel", "WheelMXTrigger", "front wheel's ground sensor"},
        MissingCase{"NoRearSensor", "Bike/RearFork/RearWheel", "WheelMXTrigger", "rear wheel's ground sensor"}),
    [](const ::testing::TestParamInfo<MissingCase>& i) { return std::string(i.param.name); });

TEST_F(RidingTest, TheRiderTemplateOfBike1975IsRegisteredAndComplete) {
    ASSERT_TRUE(RiderTemplates::Find("1975"));
    EXPECT_FALSE(RiderTemplates::Find("9999"));
    CoreMX* core = Spawn({0.0f, 1.0f, 0.0f});
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(core->IsAssembled());
    EXPECT_EQ(log->Count(LogType::Error), 0);
    // Everything that rides is confined to the track plane.
    for (Rigidbody* rb : core->gameObject()->GetComponentsInChildren<Rigidbody>(true)) {
        // Kinematic bodies are not moved by forces, so the constraints do not matter for them.
        if (rb->isKinematic()) continue;
        // With the Z position and the rotations about X and Y frozen, travel along X and Y and
        // pitching about Z remain.
        EXPECT_TRUE(HasFlag(rb->constraints(), RigidbodyConstraints::FreezePositionZ)) << rb->gameObject()->name();
        EXPECT_TRUE(HasFlag(rb->constraints(), RigidbodyConstraints::FreezeRotationX)) << rb->gameObject()->name();
        EXPECT_TRUE(HasFlag(rb->constraints(), RigidbodyConstraints::FreezeRotationY)) << rb->gameObject()->name();
    }
}

namespace {

class CountingHandler : public SharedEventsHandler {
public:
    void CrashCollisionHandled() override { ++crashes; }
    void StartTrickHandled() override { ++starts; }
    int crashes = 0;
    int starts = 0;
};

}  // namespace

TEST_F(CoreFrames, ACrashReachesEveryHandlerUnderTheRootAndHappensOnce) {
    GameObject* hidden = GameObject::Create("HiddenListener");
    // The listener hangs beside the core under a common parent and is inactive. A broadcast sent
    // from the front wheel still has to find it, so the search cannot stop at the sender's own
    // branch or at active objects.
    hidden->transform()->SetParent(core->transform()->parent());
    hidden->SetActive(false);
    auto* listener = hidden->AddComponent<CountingHandler>();
    SharedEventsHandler::Broadcast(core->FrontWheel->gameObject(), SharedEventsHandler::Notification::StartTrick);
    EXPECT_EQ(listener->starts, 1);
    // Two sensors in one step, then the trick rule: one crash, one OnCrash.
    int crashes = 0;
    core->AddCrashEvent(Delegate<void()>::Lambda([&crashes] { ++crashes; }));
    core->_crash->DoCrash();
    core->_crash->DoCrash();
    SharedEventsHandler::Broadcast(core->gameObject(), SharedEventsHandler::Notification::Crash);
    // Each DoCrash notifies the handlers and so does the direct broadcast, 2 + 1 = 3, while the
    // core raises its crash event once for all of them.
    EXPECT_EQ(listener->crashes, 3);
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(core->_crash->isCrash);
    EXPECT_TRUE(core->_crash->need_to_set_drag);
}
