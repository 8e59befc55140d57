// The riding controls' side switch from the stored setting and its change notice, the scrub/whip
// switch's lock with the stored choice it takes back, and the FMX turn arrow's timing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/settings/SettingsControlTab.h"
#include "src/riding/ITrickAvailability.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/controls/ControlSidesSwitcher.h"
#include "src/riding/controls/LockScrubSwitcher.h"
#include "src/riding/controls/TurnArrowLean.h"
#include "tests/support/CanvasFixture.h"

using namespace engine;
using namespace mx;

namespace {

// The buttons start as if the accelerator were on the right, the opposite of the default side, so
// the first ExpectSide(false) passes only if the switcher really moved both pairs. The controls
// stay inactive until a test switches them on, which leaves time to fill in the layouts.
class ControlSides : public mx::test::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        controls = RectTransform::Create("Controls", canvas_);
        controls->gameObject()->SetActive(false);
        left = Box("RootLeftButtons", {400, 400}, controls, {-300, 0});
        right = Box("RootRightButtons", {400, 400}, controls, {300, 0});
        down = Box("ButtonDown", {100, 100}, left);
        downImg = Box("Img", {50, 50}, down);
        up = Box("ButtonUp", {100, 100}, left);
        upImg = Box("Img", {50, 50}, up);
        brake = Box("ButtonRedRoot", {100, 100}, right);
        accel = Box("ButtonGreenRoot", {100, 100}, right);
        switcher = controls->gameObject()->AddComponent<ControlSidesSwitcher>();
        // Has to come after the boxes are made, since it finds them by name. Both pictures are
        // called Img, so each must be looked up under its own button.
        switcher->AssignTransforms();
        // Two layouts told apart by every value.
        switcher->AccelOnRight = {{-50, 10, 0}, {1, 2, 0},   {0, 0, 30},  {50, 10, 0},
                                  {3, 4, 0},    {0, 0, -30}, {-40, 0, 0}, {40, 0, 0}};
        switcher->AccelOnLeft = {{60, 20, 0}, {5, 6, 0},   {0, 0, 150}, {-60, 20, 0},
                                 {7, 8, 0},   {0, 0, 210}, {45, 5, 0},  {-45, 5, 0}};
    }
    void TearDown() override {
        UIGameInputHandler::set_TrickAvailability(nullptr);
        CanvasFixture::TearDown();
    }
    // The brake and accelerator share one root and the two lean buttons take the other. Checking
    // the parents as well as the places catches a switch that moves the buttons but leaves them
    // under the wrong root.
    void ExpectSide(bool accelOnRight) {
        RectTransform* drive = accelOnRight ? right : left;
        RectTransform* lean = accelOnRight ? left : right;
        const TransformSet& l = accelOnRight ? switcher->AccelOnRight : switcher->AccelOnLeft;
        EXPECT_EQ(brake->transform()->parent(), drive->transform());
        EXPECT_EQ(accel->transform()->parent(), drive->transform());
        EXPECT_EQ(down->transform()->parent(), lean->transform());
        EXPECT_EQ(up->transform()->parent(), lean->transform());
        EXPECT_EQ(accel->anchoredPosition(), Vector2(l.AccelerateButtonPos));
        EXPECT_EQ(brake->anchoredPosition(), Vector2(l.BrakeButtonPos));
        EXPECT_EQ(down->anchoredPosition(), Vector2(l.LeanBackButtonPos));
        EXPECT_EQ(upImg->anchoredPosition(), Vector2(l.LeanForwViewPos));
        // Compared as an angle difference because a rotation of -30 may be read back as 330.
        EXPECT_NEAR(Mathf::DeltaAngle(downImg->transform()->localEulerAngles().z, l.LeanBackViewEulers.z), 0.0f, 1e-3f);
    }
    RectTransform *controls, *left, *right, *down, *downImg, *up, *upImg, *brake, *accel;
    ControlSidesSwitcher* switcher = nullptr;
};

}  // namespace

TEST_F(ControlSides, TheStoredSideIsAppliedAndFollowedWhileEnabled) {
    EXPECT_EQ(switcher->_leanForwardView.Get(), upImg);  // the picture under its own button
    EXPECT_EQ(switcher->_leanBackView.Get(), downImg);
    controls->gameObject()->SetActive(true);
    ExpectSide(false);  // nothing stored: the accelerator on the left
    // Later frames must not undo or repeat the switch made on enabling.
    Frames(2);
    ExpectSide(false);

    PrefsHelper::SetInt(PrefsKeys::IsAccelOnRightSide, 1);
    // The notice carries no value, so the setting has to be stored first; the switcher reads it
    // from there.
    SettingsControlTab::OnSwitcherChanged.Invoke();
    ExpectSide(true);

    // Changed while the canvas is off: applied when it comes back.
    controls->gameObject()->SetActive(false);
    PrefsHelper::SetInt(PrefsKeys::IsAccelOnRightSide, 0);
    // A disabled switcher does not follow the notice, so the buttons stay on the right. Enabling
    // reads the setting again, which is how the missed change is caught up.
    SettingsControlTab::OnSwitcherChanged.Invoke();
    ExpectSide(true);
    controls->gameObject()->SetActive(true);
    ExpectSide(false);

    // The layout tool copies the current places back.
    accel->set_anchoredPosition({-99, 7});
    switcher->FillAccelOnLeft();
    EXPECT_EQ(Vector2(switcher->AccelOnLeft.AccelerateButtonPos), Vector2(-99, 7));
}

namespace {

// A catalogue in which whip n has index 40 + n and only index 41 can be bought. The stored whip 1
// therefore leads to 41, and a wrong category gives -1, which counts as not bought.
class Whips : public ITrickAvailability {
public:
    explicit Whips(bool bought) : bought_(bought) {}
    bool CheckTrick(int index) const override { return index == 41 && bought_; }
    bool CheckTier(int) const override { return true; }
    int Current360TrickIndex() const override { return 64; }
    int GetTrickIndexByCategory(int index, int category) const override {
        return category == LockScrubSwitcher::WhipCategory ? 40 + index : -1;
    }

private:
    bool bought_;
};

}  // namespace

TEST_F(ControlSides, TheScrubWhipSwitchShowsOnlyForABoughtWhip) {
    struct Case {
        const char* name;
        bool catalogue, bought;
        bool shown;
        int storedAfter;  // "ScrubWhipSwitcher", 1 before
    };
    const Case cases[] = {
        {"Bought", true, true, true, 1},
        {"NotBought", true, false, false, 0},
        {"NoCatalogue", false, false, false, 0},
    };
    PrefsHelper::SetInt(LockScrubSwitcher::CurrentWhipKey, 1);  // the whip at catalogue index 41
    for (const Case& c : cases) {
        UIGameInputHandler::set_TrickAvailability(c.catalogue ? std::make_shared<Whips>(c.bought) : nullptr);
        // Set again for each case, because a locked switch writes 0 over the stored choice and the
        // next case would otherwise start from that.
        PrefsHelper::SetInt(PrefsKeys::ScrubWhipSwitcher, 1);
        RectTransform* holder = RectTransform::Create("Holder", canvas_);
        holder->gameObject()->SetActive(false);
        RectTransform* sw = Box("Switch", {100, 50}, holder);
        // The lock sits on the holder and not on the switch it hides, so hiding the switch does
        // not disable the lock as well.
        auto* lock = holder->gameObject()->AddComponent<LockScrubSwitcher>();
        lock->_swither = sw->gameObject();
        // The lock does its check as it becomes active, so the availability, the stored values and
        // _swither must all be set before this.
        holder->gameObject()->SetActive(true);
        EXPECT_EQ(sw->gameObject()->activeSelf(), c.shown) << c.name;
        EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::ScrubWhipSwitcher, 0), c.storedAfter) << c.name;
    }
}

TEST_F(ControlSides, TheTurnArrowComesToRestTheGivenTimeAfterItIsShown) {
    RectTransform* arrow = Box("Arrow", {50, 50});
    arrow->gameObject()->SetActive(false);
    auto* turn = arrow->gameObject()->AddComponent<TurnArrowLean>();
    auto z = [arrow] { return arrow->transform()->localEulerAngles().z; };
    // Goes through the angle difference so that a rest at 0 also matches a reading just under 360.
    auto near = [](float a, float b) { return std::abs(Mathf::DeltaAngle(a, b)) < 0.5f; };

    // Shorter than the turn: no delay, the turn takes its 0.5 s.
    turn->Setup(true, 0.3f);
    EXPECT_FLOAT_EQ(turn->_waitStop, 0.0f);
    arrow->gameObject()->SetActive(true);
    EXPECT_TRUE(near(z(), 90.0f));
    Frames(5);  // 0.25 s
    EXPECT_FALSE(near(z(), 90.0f));
    EXPECT_FALSE(near(z(), 180.0f));
    // Eleven frames make 0.55 s, just past the end of the turn.
    Frames(6);
    EXPECT_TRUE(near(z(), 180.0f));

    // The ghost first, 1.5 s: it waits 1 s, then turns to 0.
    arrow->gameObject()->SetActive(false);
    turn->Setup(false, 1.5f);
    EXPECT_FLOAT_EQ(turn->_waitStop, 1.0f);
    arrow->gameObject()->SetActive(true);
    Frames(19);  // 0.95 s
    // The first run left the arrow at 180, so 90 here also shows that it is set back each time it
    // is shown.
    EXPECT_TRUE(near(z(), 90.0f));
    // Now 31 frames, 1.55 s: the 1 s wait and the 0.5 s turn are both over.
    Frames(12);
    EXPECT_TRUE(near(z(), 0.0f));

    // Hidden mid-turn: the turn ends at once.
    arrow->gameObject()->SetActive(false);
    turn->Setup(true, 2.0f);
    arrow->gameObject()->SetActive(true);
    // Only 0.1 s of the 1.5 s wait has passed, so the arrow still stands at 90. Hiding it must
    // skip the rest of the wait as well as the turn and leave it at the final angle.
    Frames(2);
    EXPECT_TRUE(near(z(), 90.0f));
    arrow->gameObject()->SetActive(false);
    EXPECT_TRUE(near(z(), 180.0f));
}
