// The race screen's riding controls built from the shipped layout: the buttons the riding input
// reads, the side switch on the stored setting, the joystick's drag into a trick slot, and a layout
// whose values are missing or broken keeping the defaults.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/settings/SettingsControlTab.h"
#include "src/riding/TrickJoystik.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/controls/RaceControls.h"
#include "tests/support/CanvasFixture.h"

using namespace engine;
using namespace mx;

namespace {

class RaceControlsTest : public mx::test::CanvasFixture {
protected:
    void TearDown() override {
        UIGameInputHandler::set_IsInput(false);
        CanvasFixture::TearDown();
    }
    static Transform* Find(GameObject* root, const char* path) { return root->transform()->Find(path); }
};

}  // namespace

TEST_F(RaceControlsTest, TheShippedLayoutGivesTheRidingInputItsButtonsAndJoystick) {
    GameObject* controls = RaceControls::Build();
    ASSERT_NE(controls, nullptr);
    Frames(2);
    UIGameInputHandler* handler = UIGameInputHandler::Instance();
    ASSERT_EQ(handler, controls->GetComponent<UIGameInputHandler>());
    TrickJoystik* joystick = RaceControls::JoystickOf(controls);
    ASSERT_NE(joystick, nullptr);
    EXPECT_EQ(joystick->ArrowsTricksNames.size(), 8u);
    EXPECT_EQ(joystick->Tiers.size(), 8u);

    // Nothing stored: the accelerator and brake on the left, the lean buttons on the right.
    EXPECT_EQ(handler->AccelButton->transform()->parent(), Find(controls, "RootLeftButtons"));
    EXPECT_EQ(handler->MassBackButton->transform()->parent(), Find(controls, "RootRightButtons"));
    PrefsHelper::SetInt(PrefsKeys::IsAccelOnRightSide, 1);
    SettingsControlTab::OnSwitcherChanged.Invoke();
    EXPECT_EQ(handler->AccelButton->transform()->parent(), Find(controls, "RootRightButtons"));

    UIGameInputHandler::set_IsInput(true);
    UiTestDriver::Down(UiTestDriver::CenterOf(handler->AccelButton.Get()), 1);
    EXPECT_TRUE(UIGameInputHandler::AccelButtonPressed());
    EXPECT_FALSE(UIGameInputHandler::BreakButtonPressed());

    // A second finger drags the thumb to the right: trick slot 2.
    const Vector2 from = UiTestDriver::CenterOf(joystick->thumb.Get());
    UiTestDriver::Down(from, 2);
    UiTestDriver::Move(from + Vector2(100.0f, 0.0f), 2);
    EXPECT_EQ(UIGameInputHandler::TrickButtonPressed(), 2);
    UiTestDriver::Up(from + Vector2(100.0f, 0.0f), 2);
    EXPECT_EQ(UIGameInputHandler::TrickButtonPressed(), -1);
    UiTestDriver::Up(UiTestDriver::CenterOf(handler->AccelButton.Get()), 1);
}

TEST(RaceControlsLayout, MissingOrBrokenValuesKeepTheDefaults) {
    const RaceControls::Layout defaults;
    const RaceControls::Layout none = RaceControls::Read(nullptr);
    EXPECT_EQ(none.arrows, defaults.arrows);
    const RaceControls::Layout broken = RaceControls::Read(nlohmann::json::parse(R"({
        "buttonSize": "big", "panelInset": [1],
        "joystick": {"arrows": 0, "radius": -5, "size": 300},
        "tiers": {"count": 40},
        "accelOnRight": {"BrakeButtonPos": [1, "x"], "AccelerateButtonPos": [7, 8]}
    })"));
    EXPECT_EQ(broken.buttonSize, defaults.buttonSize);
    EXPECT_EQ(broken.panelInset, defaults.panelInset);
    EXPECT_EQ(broken.arrows, 8);
    EXPECT_FLOAT_EQ(broken.radius, 75.0f);
    EXPECT_FLOAT_EQ(broken.joystickSize, 300.0f);  // a good value beside broken ones is taken
    EXPECT_EQ(broken.tiers, 8);                    // more tiers than the tier keys
    EXPECT_EQ(broken.accelOnRight.BrakeButtonPos, defaults.accelOnRight.BrakeButtonPos);
    EXPECT_EQ(broken.accelOnRight.AccelerateButtonPos, Vector3(7.0f, 8.0f, 0.0f));
}
