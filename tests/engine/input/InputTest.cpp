/*
 * Checks keyboard, mouse, touch and on-screen axis input as a game sees it frame by frame.
 * Injected events wait until Input::BeginFrame, which makes them visible and works out the down
 * and up edges for that frame. Each test therefore injects first, begins a frame, then reads.
 * Virtual axes sit on top: they are set directly, and a reading falls back to the keys when they
 * are at zero. The last test lets the runtime's own step begin the frames.
 */
#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Input state is static and outlives a test, so both parts are reset first; otherwise a key left
// held by one test would still be down in the next.
struct InputTest : ::testing::Test {
    void SetUp() override {
        Input::Reset();
        VirtualInput::Reset();
    }
};
}  // namespace

TEST_F(InputTest, KeyDownHeldUpOverFrames) {
    Input::InjectKey(KeyCode::UpArrow, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));  // not before the next frame
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::UpArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    Input::InjectKey(KeyCode::UpArrow, true);  // auto-repeat gives no second edge
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::UpArrow));
    Input::InjectKey(KeyCode::UpArrow, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::UpArrow));
}

TEST_F(InputTest, PressAndReleaseWithinOneFrameShowBothEdges) {
    Input::InjectKey(KeyCode::Q, true);
    Input::InjectKey(KeyCode::Q, false);
    Input::InjectText("q");
    Input::BeginFrame();
    // Both edges have to be reported although the key is already up at the end of the frame, or a
    // quick tap would be lost.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Q));
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
    EXPECT_EQ(Input::inputString(), "q");
    Input::BeginFrame();
    // Typed text lasts for one frame only.
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, KeyboardAxes) {
    Input::InjectKey(KeyCode::RightArrow, true);
    Input::InjectKey(KeyCode::W, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.f);
    // Arrows and letters feed the same axis: right gives +1, A gives -1, and the sum is 0.
    Input::InjectKey(KeyCode::A, true);  // both directions cancel
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
    LogCapture log;
    EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
    EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
    // An unknown axis reads as 0 and is reported once, not on every read, so polling it each frame
    // does not flood the log.
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(InputTest, TouchPhasesOnePhaseChangePerFrame) {
    Input::InjectTouch(3, TouchPhase::Began, {10.f, 20.f});
    // Both events arrive before the same frame, yet Ended is held back for the next one, so the
    // game sees Began first.
    Input::InjectTouch(3, TouchPhase::Ended, {15.f, 20.f});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The movement is measured from the last position shown: 15 - 10 = 5.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5.f, 0.f));
    // The ended touch stays listed for exactly the frame that shows Ended.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    Input::InjectTouch(1, TouchPhase::Began, {0.f, 0.f});
    Input::BeginFrame();
    // A second frame with no new event turns Began into Stationary.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectTouch(1, TouchPhase::Moved, {4.f, 3.f});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // bad index: a default touch
}

TEST_F(InputTest, MouseButtonsAndPosition) {
    Input::InjectMousePosition({100.f, 50.f});
    Input::InjectMouseButton(0, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(100.f, 50.f, 0.f));
    Input::InjectMouseButton(0, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, VirtualAxesWinOverKeysAndFallBackToThem) {
    VirtualInput::AxisInput x("Horizontal");
    VirtualInput::AxisInput x2("Horizontal");
    x.StartTracking();
    x2.StartTracking();
    x.set_value(0.4f);
    x2.set_value(-0.7f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), -0.7f);  // the largest magnitude
    // With both virtual values at zero the key decides GetAxis, while GetVirtualAxis leaves keys
    // out and stays 0.
    x.set_value(0.f);
    x2.set_value(0.f);
    Input::InjectKey(KeyCode::LeftArrow, true);
    Input::BeginFrame();
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), -1.f);
    EXPECT_EQ(VirtualInput::GetVirtualAxis("Horizontal"), 0.f);
    // Two inputs share this axis name; it is gone once both have stopped tracking.
    x.StopTracking();
    x2.StopTracking();
    EXPECT_FALSE(VirtualInput::AxisExists("Horizontal"));
    {
        VirtualInput::AxisInput scoped("Vertical");
        scoped.StartTracking();
        EXPECT_TRUE(VirtualInput::AxisExists("Vertical"));
    }
    EXPECT_FALSE(VirtualInput::AxisExists("Vertical"));  // untracked when destroyed
}

TEST(InputRuntime, TheLoopBeginsInputFramesAndRunsVirtualUpdates) {
    RuntimeSettings settings;
    settings.logToConsole = false;
    Runtime rt(settings);
    int updates = 0;
    auto d = VirtualInput::OnUpdate().Add([&] { ++updates; });
    Input::InjectKey(KeyCode::Z, true);
    // Nothing here calls BeginFrame: the step does it, and a second step is what clears the down
    // edge.
    rt.Step(0.016f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
    rt.Step(0.016f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Z));
    EXPECT_TRUE(Input::GetKey(KeyCode::Z));
    EXPECT_EQ(updates, 2);
    // The handler holds a reference to a local counter, so it must be removed before the test
    // returns.
    VirtualInput::OnUpdate().Remove(d);
}
