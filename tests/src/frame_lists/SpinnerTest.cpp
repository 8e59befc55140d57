/*
 * Runs the spinner widgets and the scroll view with a fixed handle on a live engine, one frame at
 * a time, and checks what state they leave. The rotation tests sample an angle after each frame of
 * 0.05 s, which underlies their expected numbers. The wheel tests build their list through
 * Wheel(), whose buttons write their index to presses_, so presses are counted apart from the
 * wheel's own state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "src/frame/lists/ScrollRectSpinnerLoop.h"
#include "src/frame/lists/ScrollRect_HandleFix.h"
#include "src/frame/lists/SpinnerRotation.h"
#include "tests/support/CanvasFixture.h"

namespace mx::test {
namespace {

class SpinnerTest : public CanvasFixture {
protected:
    // A 300 x 300 spinner over five 100-unit entries, each with a button counting its presses.
    ScrollRectSpinnerLoop* Wheel() {
        engine::RectTransform* view = Box("Wheel", {300, 300});
        engine::RectTransform* content = engine::RectTransform::Create("Content", view);
        content->set_sizeDelta({300, 500});
        for (int i = 0; i < 5; ++i) {
            engine::RectTransform* entry = engine::RectTransform::Create("Entry" + std::to_string(i), content);
            entry->set_sizeDelta({300, 100});
            // Entry centres run 200, 100, 0, -100, -200, filling the 500-unit content from the top
            // down.
            entry->set_anchoredPosition({0.0f, 200.0f - 100.0f * static_cast<float>(i)});
            entry->gameObject()->AddComponent<engine::Button>()->onClick.Add([this, i] { presses_.push_back(i); });
        }
        auto* wheel = view->gameObject()->AddComponent<ScrollRectSpinnerLoop>();
        wheel->set_content(content);
        wheel->set_horizontal(false);
        wheel->set_movementType(engine::ScrollRect::MovementType::Unrestricted);
        wheel->MakeLooped();
        return wheel;
    }
    std::vector<int> presses_;
};

TEST_F(SpinnerTest, AStepSpinnerTurnsOneStepEachPeriodInTheSpeedsDirection) {
    auto* spinner = engine::GameObject::Create("Busy")->AddComponent<SpinnerRotation>();
    spinner->_rotationType = RotationType::Step;
    // The magnitude is the period in seconds and the sign the direction. At 0.05 s a frame a step
    // falls due every ten frames, and -30 degrees reads back as 330.
    spinner->_speed = -0.5f;
    spinner->_stepAngle = 30.0f;
    runtime_->Step();  // starts
    std::vector<float> angles;
    for (int i = 0; i < 22; ++i) {
        runtime_->Step();
        angles.push_back(spinner->transform()->localEulerAngles().z);
    }
    EXPECT_NEAR(angles[0], 330.0f, 1e-3f);   // one step at once
    EXPECT_NEAR(angles[9], 330.0f, 1e-3f);   // 0.5 s later: not yet past
    EXPECT_NEAR(angles[10], 300.0f, 1e-3f);  // past the half second
    EXPECT_NEAR(angles[20], 270.0f, 1e-3f);
}

TEST_F(SpinnerTest, ALinearSpinnerWrapsItsAngleInTheFrameAfterAFullTurn) {
    auto* spinner = engine::GameObject::Create("Busy")->AddComponent<SpinnerRotation>();
    spinner->_speed = 400.0f;  // 20 degrees a frame
    std::vector<float> angles;
    for (int i = 0; i < 20; ++i) {
        runtime_->Step();
        angles.push_back(spinner->_currentAngle);
    }
    // Eighteen frames of 20 degrees reach 360, which stands for one frame. The next frame sets 0
    // without adding its own 20, so counting resumes one frame later.
    EXPECT_NEAR(angles[17], 360.0f, 1e-3f);
    EXPECT_NEAR(angles[18], 0.0f, 1e-3f);
    EXPECT_NEAR(angles[19], 20.0f, 1e-3f);
}

TEST_F(SpinnerTest, AWheelPastItsBottomMovingUpPutsItsFirstEntryLast) {
    ScrollRectSpinnerLoop* wheel = Wheel();
    ASSERT_TRUE(wheel->IsLooped);
    // Position 0 is the bottom end, and the positive velocity moves the content further up, so the
    // wheel needs another entry below.
    wheel->set_verticalNormalizedPosition(0.0f);
    wheel->set_velocity({0.0f, 300.0f});
    runtime_->Step();
    engine::Transform* content = wheel->content()->transform();
    EXPECT_EQ(content->GetChild(4)->gameObject()->name(), "Entry0");
    EXPECT_EQ(content->GetChild(0)->gameObject()->name(), "Entry1");
    // The moved entry now holds the last of five places, so its position becomes 1 - 4/5 = 0.2.
    EXPECT_FLOAT_EQ(wheel->normalized_of(*content->GetChild(4)), 1.0f - 4.0f / 5.0f);
}

TEST_F(SpinnerTest, TheHighlightedEntryIsPressedOnceOnlyWhenTheWheelCalms) {
    ScrollRectSpinnerLoop* wheel = Wheel();
    wheel->TresholdForHighlight = 1000.0f;  // the entry stays highlighted while the wheel drifts
    // The speed is set again before each frame so that slowing down cannot blur the cases: 250 is
    // still too fast for a press, 150 is calm. Ten calm frames also show that the press does not
    // repeat.
    for (int i = 0; i < 5; ++i) {
        wheel->set_velocity({0.0f, 250.0f});
        runtime_->Step();
    }
    EXPECT_NE(wheel->CurrentHighlighted.Get(), nullptr);
    EXPECT_TRUE(presses_.empty());
    for (int i = 0; i < 10; ++i) {
        wheel->set_velocity({0.0f, 150.0f});
        runtime_->Step();
    }
    EXPECT_EQ(presses_.size(), 1u);
}

TEST_F(SpinnerTest, TheHandleKeepsItsSize) {
    engine::RectTransform* view = Box("List", {300, 300});
    auto* bar = Box("Bar", {20, 300}, view)->gameObject()->AddComponent<engine::Scrollbar>();
    auto* list = view->gameObject()->AddComponent<ScrollRect_HandleFix>();
    list->set_content(engine::RectTransform::Create("Content", view));
    list->set_verticalScrollbar(bar);
    // Far from the expected size, so the 0.2 read below must have been written during the frame.
    bar->set_size(0.9f);
    runtime_->Step();
    EXPECT_FLOAT_EQ(bar->size(), 0.2f);
}

}  // namespace
}  // namespace mx::test
