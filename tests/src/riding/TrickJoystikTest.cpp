// The trick joystick on a canvas: drags measured into a value and a sector (dead zone, rim, one-axis
// joysticks, a release anywhere), the virtual axes, taps and double taps on the game clock, the slot
// labels of a tier, the tier highlights and locks, the names button with its stored setting, the
// dynamic joystick's touch area, and the selector highlight's crossfade.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/LogCapture.h"
#include "engine/bundles/Sprite.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "src/frame/buttons/ButtonExtended.h"
#include "src/riding/ITrickAvailability.h"
#include "src/riding/TrickJoystik.h"
#include "src/riding/TrickSelectorHighlightHelper.h"
#include "src/riding/UIGameInputHandler.h"
#include "tests/support/CanvasFixture.h"

using namespace engine;
using namespace mx;

namespace {

// Refuses tier 1 and nothing else, so a single joystick can hold bought and unbought tiers side by
// side. The trick answers are fixed fillers that no check in the tier test depends on.
class TiersBought : public ITrickAvailability {
public:
    bool CheckTrick(int) const override { return true; }
    bool CheckTier(int tier) const override { return tier != 1; }
    int Current360TrickIndex() const override { return 64; }
    int GetTrickIndexByCategory(int, int) const override { return -1; }
};

class Joystick : public mx::test::CanvasFixture {
protected:
    // The virtual axes and the trick availability are static, so a value left by another test
    // would leak into this one. Both are cleared before a joystick is built, and again in
    // TearDown.
    void SetUp() override {
        CanvasFixture::SetUp();
        log = std::make_unique<LogCapture>();
        VirtualInput::Reset();
        UIGameInputHandler::set_TrickAvailability(nullptr);
    }
    void TearDown() override {
        UIGameInputHandler::set_TrickAvailability(nullptr);
        VirtualInput::Reset();
        log.reset();
        CanvasFixture::TearDown();
    }
    // A 200 x 200 joystick at the screen centre with a 60 x 60 thumb, set up before it wakes.
    TrickJoystik* Make(TrickJoystik::MovementAxes axes = TrickJoystik::MovementAxes::XandY, bool dynamic = false) {
        RectTransform* holder = RectTransform::Create("Controls", canvas_);
        // The inactive parent holds back the joystick's wake-up, which would otherwise run inside
        // AddComponent while thumb, movementAxes and isDynamicJoystick still had their initial
        // values.
        holder->gameObject()->SetActive(false);
        RectTransform* rect = Box("Joystick", {200, 200}, holder);
        RectTransform* thumb = Box("Thumb", {60, 60}, rect);
        auto* j = rect->gameObject()->AddComponent<TrickJoystik>();
        j->thumb = thumb->gameObject()->GetComponent<Image>();
        j->movementAxes = axes;
        j->isDynamicJoystick = dynamic;
        holder->gameObject()->SetActive(true);
        Frames(1);
        return j;
    }
    std::unique_ptr<LogCapture> log;
};

}  // namespace

// The value is the drag divided by the 75 unit rim and held to a length of 1, so 60 down reads
// -0.8. The sector is read from that value, and the two virtual axes must repeat it.
TEST_F(Joystick, DragsGiveAValueAndASectorAndAReleaseEndsTheSelection) {
    struct Case {
        const char* name;
        TrickJoystik::MovementAxes axes;
        Vector2 drag;  // screen offset from where the finger came down
        Vector2 value;
        // Sectors count clockwise from up: 0 up, 2 right, 4 down, 6 left. -1 means no selection,
        // which a drag inside the dead zone also gives although its value is not zero.
        int sector;
    };
    // The one-axis cases show that the unused axis is dropped before the length is limited. For
    // (-75, 40) the length is 85, so limiting first would give x -0.88 instead of the expected -1.
    const Case cases[] = {
        {"ShorterThanTheDeadZone", TrickJoystik::MovementAxes::XandY, {20, 0}, {20.0f / 75.0f, 0}, -1},
        {"Right", TrickJoystik::MovementAxes::XandY, {75, 0}, {1, 0}, 2},
        {"Down", TrickJoystik::MovementAxes::XandY, {0, -60}, {0, -0.8f}, 4},
        {"BeyondTheRimStaysOnIt", TrickJoystik::MovementAxes::XandY, {0, 300}, {0, 1}, 0},
        {"OnlyXUpCountsForNothing", TrickJoystik::MovementAxes::X, {0, 75}, {0, 0}, -1},
        {"OnlyXLeft", TrickJoystik::MovementAxes::X, {-75, 40}, {-1, 0}, 6},
        {"OnlyYUp", TrickJoystik::MovementAxes::Y, {50, 75}, {0, 1}, 0},
    };
    for (const Case& c : cases) {
        TrickJoystik* j = Make(c.axes);
        // The offset proves that a drag is measured from the touch point and not from the thumb's
        // centre: measured from the centre, the 20 unit drag would read 25/75. It stays within the
        // thumb's half size of 30, so the press still lands on it.
        const Vector2 from = UiTestDriver::CenterOf(j->thumb.Get()) + Vector2(5, 5);  // off the thumb's centre
        UiTestDriver::Down(from);
        UiTestDriver::Move(from + c.drag);
        EXPECT_NEAR(j->Value().x, c.value.x, 1e-3f) << c.name;
        EXPECT_NEAR(j->Value().y, c.value.y, 1e-3f) << c.name;
        EXPECT_EQ(j->GetTrickNumber(), c.sector) << c.name;
        EXPECT_NEAR(VirtualInput::GetVirtualAxis("Horizontal"), c.value.x, 1e-3f) << c.name;
        EXPECT_NEAR(VirtualInput::GetVirtualAxis("Vertical"), c.value.y, 1e-3f) << c.name;
        // The thumb follows the finger up to the rim.
        const Vector3 thumbAt = j->thumbTR->transform()->localPosition();
        // Holds for the 300 unit drag too: the finger goes on but the thumb stops at the rim.
        EXPECT_LE(glm::length(Vector2(thumbAt.x, thumbAt.y)), 75.0f + 1e-3f) << c.name;

        int ups = 0;
        j->PointerUpEvent.Add([&ups] { ++ups; });
        // The release goes to the joystick that took the press, wherever the finger lifts. It must
        // fire the event once and put the value, the axes, the sector and the thumb back to rest,
        // or a trick would stay selected.
        UiTestDriver::Up(Vector2(20, 20));  // far outside the joystick
        EXPECT_EQ(ups, 1) << c.name;
        EXPECT_EQ(j->GetTrickNumber(), -1) << c.name;
        EXPECT_FLOAT_EQ(glm::length(j->Value()), 0.0f) << c.name;
        EXPECT_FLOAT_EQ(VirtualInput::GetVirtualAxis("Horizontal"), 0.0f) << c.name;
        EXPECT_FLOAT_EQ(j->thumbTR->transform()->localPosition().x, 0.0f) << c.name;
        // Destroys the whole holder at once, because the next case builds its joystick at the same
        // place and an old one left there could take its touches. It also drops the handler that
        // refers to this pass's ups.
        Object::DestroyImmediate(j->transform()->parent()->gameObject());
    }
}

// A lone tap is reported only after 0.3 s of game time, since until then a second tap may still
// turn it into a double.
TEST_F(Joystick, TapsResolveOnTheGameClockAndTwoCloseOnesAreADoubleTap) {
    TrickJoystik* j = Make();
    std::vector<float> taps;
    int doubles = 0;
    j->TapEvent.Add([&taps] { taps.push_back(Time::time()); });
    j->DoubleTapEvent.Add([&doubles] { ++doubles; });
    // Plays taps at the given times, in seconds from the call, while running frames. Its own clock
    // t counts frames and not game time, so the taps stay spaced out even when the game clock
    // stands still.
    auto tapsAt = [&](std::vector<float> times, float runFor) {
        taps.clear();
        doubles = 0;
        const float start = Time::time();
        std::size_t next = 0;
        // The small margin here and in the tap check absorbs the rounding of repeated float
        // additions. Without it a tap due at 0.2 s could slip to the next frame.
        for (float t = 0.0f; t <= runFor + 1e-4f; t += FrameSeconds) {
            while (next < times.size() && times[next] <= t + 1e-4f) {
                j->OnJoystickTap();
                ++next;
            }
            Frames(1);
        }
        // Turns the recorded game times into times since the start of this run, so each run can be
        // checked on its own.
        for (float& at : taps) at -= start;
    };
    // The second tap comes within the 0.3 s wait, so it cancels the pending single: one double and
    // no tap event at all.
    tapsAt({0.0f, 0.2f}, 1.0f);
    EXPECT_EQ(doubles, 1);
    EXPECT_TRUE(taps.empty());

    tapsAt({0.0f, 0.5f}, 1.2f);
    EXPECT_EQ(doubles, 0);
    ASSERT_EQ(taps.size(), 2u);
    // Each tap resolves 0.3 s after itself: 0 gives 0.3 and 0.5 gives 0.8. A frame of tolerance is
    // needed because the wait can only end on a frame.
    EXPECT_NEAR(taps[0], 0.3f, FrameSeconds + 1e-3f);
    EXPECT_NEAR(taps[1], 0.8f, FrameSeconds + 1e-3f);

    // With the game clock stopped a pending tap never resolves, and the next tap makes a double.
    Time::set_timeScale(0.0f);
    // Twelve frames pass between the taps, but on the stopped clock the gap is 0, so 0.6 s still
    // counts as close.
    tapsAt({0.0f, 0.6f}, 1.0f);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(doubles, 1);
    Time::set_timeScale(1.0f);
}

// A tier covers eight names, so slot i of tier t shows name 8 * t + i: tier 1, slot 1 is Trick9.
TEST_F(Joystick, SlotLabelsShowTheTiersNamesAndArrowsOnlyForTricksThatMayShow) {
    TrickJoystik* j = Make();
    std::vector<Ref<Image>> arrows;
    std::vector<Ref<TextGraphic>> labels;
    for (int i = 0; i < 8; ++i) {
        RectTransform* a = Box("Arrow" + std::to_string(i), {10, 10}, j->joystickTR.Get());
        arrows.emplace_back(a->gameObject()->GetComponent<Image>());
        RectTransform* l = RectTransform::Create("Name" + std::to_string(i), j->joystickTR.Get());
        labels.emplace_back(l->gameObject()->AddComponent<Text>());
    }
    j->ArrowsTricksImages = arrows;
    j->ArrowsTricksNames = labels;
    std::vector<std::string> names;
    // Ten names fill tier 0 and only two slots of tier 1. Names 0, 3, 6 and 9 carry the mark, so
    // both tiers have one to strip.
    for (int i = 0; i < 10; ++i) names.push_back("Trick" + std::to_string(i) + (i % 3 == 0 ? "_S" : ""));
    // The predicate governs the arrows only: Trick7 and Trick9 are refused by it, yet their names
    // are still shown below.
    j->SetupJoystick(names, [](int index) { return index % 2 == 0; });

    j->UpdateTrickNames(0);
    EXPECT_EQ(labels[0]->text(), "Trick0");  // the side mark is dropped
    EXPECT_EQ(labels[7]->text(), "Trick7");
    EXPECT_TRUE(arrows[0]->enabled());
    EXPECT_FALSE(arrows[1]->enabled());
    j->UpdateTrickNames(1);
    EXPECT_EQ(labels[0]->text(), "Trick8");
    EXPECT_EQ(labels[1]->text(), "Trick9");
    EXPECT_FALSE(arrows[1]->enabled());
    // These slots stand for indexes 10 to 15. The predicate would accept 10, 12 and 14, so the end
    // of the list must be checked apart from it, and the text left from tier 0 must be cleared.
    for (int i = 2; i < 8; ++i) {  // past the end of the list
        EXPECT_EQ(labels[i]->text(), "") << i;
        EXPECT_FALSE(arrows[i]->enabled()) << i;
    }
}

TEST_F(Joystick, TierButtonsShowTheCurrentTierAndLockTheOnesNotBought) {
    UIGameInputHandler::set_TrickAvailability(std::make_shared<TiersBought>());
    // Built by hand instead of with Make, because the tiers, the lock picture and both callbacks
    // must be in place before the joystick wakes and locks its buttons.
    RectTransform* holder = RectTransform::Create("Controls", canvas_);
    holder->gameObject()->SetActive(false);
    RectTransform* rect = Box("Joystick", {200, 200}, holder);
    RectTransform* thumb = Box("Thumb", {60, 60}, rect);
    auto* j = rect->gameObject()->AddComponent<TrickJoystik>();
    j->thumb = thumb->gameObject()->GetComponent<Image>();
    auto lock = std::make_shared<Sprite>("TierLock", nullptr, SpriteFrame{});
    j->tierLock = lock;
    for (int i = 0; i < 3; ++i) {
        // The buttons stand at x -300, -150 and 0, well above the joystick, so a tap on one cannot
        // land on a neighbour or on the joystick itself.
        RectTransform* b = Box("Tier" + std::to_string(i), {80, 80}, holder, {-300.0f + 150.0f * i, 400.0f});
        auto* button = b->gameObject()->AddComponent<ButtonExtended>();
        button->set_targetGraphic(b->gameObject()->GetComponent<Image>());
        if (i != 2) {  // the last one lacks its highlight pictures
            Box("yellow", {10, 10}, b);
            Box("red", {10, 10}, b);
        }
        j->Tiers.emplace_back(button);
    }
    int tier = 1;
    bool fixed = false;
    // Both callbacks read the test's own variables, so assigning tier or fixed changes the state,
    // but the buttons are expected to follow only after a TierChangeHandle.
    j->CurrentTier = [&tier] { return tier; };
    j->IsTierFixed = [&fixed] { return fixed; };
    holder->gameObject()->SetActive(true);
    Frames(1);

    // Tier 1 is not bought: locked and not pressable.
    EXPECT_FALSE(j->Tiers[1]->interactable());
    EXPECT_EQ(j->Tiers[1]->image()->sprite(), lock);
    EXPECT_TRUE(j->Tiers[0]->interactable());
    int clicks = 0;
    j->Tiers[1]->onClick.Add([&clicks] { ++clicks; });
    UiTestDriver::Tap(j->Tiers[1].Get());
    EXPECT_EQ(clicks, 0);

    // Looks at the picture's enabled flag and includes pictures on inactive objects. A button
    // without such a picture gives false, the same as one that is switched off.
    auto highlight = [](ButtonExtended* b, const char* name) {
        for (Image* img : b->GetComponentsInChildren<Image>(true))
            if (img->gameObject()->name() == name) return img->enabled();
        return false;
    };
    // The current tier is yellow while it can still change and red once it is fixed; the others
    // keep the default colour.
    tier = 0;
    j->TierChangeHandle();
    EXPECT_EQ(j->Tiers[0]->image()->color(), j->yellowColor);
    EXPECT_EQ(j->Tiers[1]->image()->color(), j->defaultColor);
    EXPECT_TRUE(highlight(j->Tiers[0].Get(), "yellow"));
    EXPECT_FALSE(highlight(j->Tiers[0].Get(), "red"));
    EXPECT_TRUE(log->Contains("There is no highlight images on tiers"));
    fixed = true;
    j->TierChangeHandle();
    EXPECT_EQ(j->Tiers[0]->image()->color(), j->redColor);
    EXPECT_FALSE(highlight(j->Tiers[0].Get(), "yellow"));
    EXPECT_TRUE(highlight(j->Tiers[0].Get(), "red"));
    EXPECT_FALSE(highlight(j->Tiers[1].Get(), "red"));
    // The message reaches it by name under the root, as the tier controller sends it.
    tier = 2;
    // fixed is still true, so tier 2 turns red and tier 0 falls back to the default. Tier 2 has no
    // highlight pictures, which must cost it only those and not its colour.
    holder->transform()->root()->BroadcastMessage("TierChangeHandle", SendMessageOptions::DontRequireReceiver, true);
    EXPECT_EQ(j->Tiers[2]->image()->color(), j->redColor);
    EXPECT_EQ(j->Tiers[0]->image()->color(), j->defaultColor);
}

TEST_F(Joystick, TheStoredSettingHidesTheNamesAndTheButtonFlipsThem) {
    // Stored before the joystick wakes, since the setting is picked up during its start.
    storage::PlayerPrefs::SetInt("HideTrickNames", 1);
    RectTransform* holder = RectTransform::Create("Controls", canvas_);
    holder->gameObject()->SetActive(false);
    RectTransform* rect = Box("Joystick", {200, 200}, holder);
    RectTransform* thumb = Box("Thumb", {60, 60}, rect);
    auto* j = rect->gameObject()->AddComponent<TrickJoystik>();
    j->thumb = thumb->gameObject()->GetComponent<Image>();
    RectTransform* l = RectTransform::Create("Name0", rect);
    j->ArrowsTricksNames.emplace_back(l->gameObject()->AddComponent<Text>());
    RectTransform* b = Box("Names", {200, 80}, holder, {0, -400});
    auto* names = b->gameObject()->AddComponent<ButtonExtended>();
    // The caption is never handed to the joystick, which has to find it under the button.
    Text* caption = RectTransform::Create("Caption", b)->gameObject()->AddComponent<Text>();
    j->HideTrickNamesButton = names;
    holder->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_TRUE(j->HideTrickNames);
    // The caption names what a press will do, not the present state: hidden names offer to show
    // them.
    EXPECT_EQ(caption->text(), "SHOW NAMES");
    EXPECT_FALSE(j->ArrowsTricksNames[0]->enabled());
    UiTestDriver::Tap(names);
    Frames(1);
    EXPECT_EQ(caption->text(), "HIDE NAMES");
    EXPECT_TRUE(j->ArrowsTricksNames[0]->enabled());
    EXPECT_EQ(storage::PlayerPrefs::GetInt("HideTrickNames", 0), 1);  // the setting is not written
}

TEST_F(Joystick, ADynamicJoystickComesToTheFingerAndFadesIn) {
    TrickJoystik* j = Make(TrickJoystik::MovementAxes::XandY, true);
    // The test makes no such area: the joystick creates it. As first sibling on the canvas it lies
    // behind the other controls, so they get their touches first.
    RectTransform* area = j->dynamicJoystickMovementArea.Get();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->gameObject()->name(), "Dynamic Joystick Movement Area");
    EXPECT_EQ(area->transform()->parent(), canvas_->transform());
    EXPECT_EQ(area->transform()->GetSiblingIndex(), 0);
    EXPECT_FLOAT_EQ(j->thumb->color().a, 0.0f);

    const Vector2 touch(300, 500);
    UiTestDriver::Down(touch);
    EXPECT_NEAR(UiTestDriver::CenterOf(j->joystickTR.Get()).x, touch.x, 1e-3f);
    EXPECT_NEAR(UiTestDriver::CenterOf(j->joystickTR.Get()).y, touch.y, 1e-3f);
    // The joystick has moved its centre to the finger, so 75 to the right is a full drag and gives
    // sector 2.
    UiTestDriver::Move(touch + Vector2(75, 0));
    EXPECT_EQ(j->GetTrickNumber(), 2);  // measured from the joystick's centre
    Frames(2);                          // 0.1 s at 4 per second
    EXPECT_NEAR(j->opacity, 0.4f, 1e-3f);
    EXPECT_NEAR(j->thumb->color().a, 0.4f, 1e-3f);
    UiTestDriver::Up(touch);
    Frames(1);
    // Fading out runs at the same rate as fading in: one frame of 0.05 s at 4 per second takes 0.4
    // down to 0.2.
    EXPECT_NEAR(j->opacity, 0.2f, 1e-3f);
}

TEST_F(Joystick, TheSelectorHighlightCrossfadesToTheCurrentSelector) {
    RectTransform* shop = Box("Shop", {400, 400});
    std::vector<Image*> selectors;
    for (int i = 0; i < 3; ++i) {
        // Each slot has an image of its own, as does Other, so a count of 3 shows that only images
        // named Selector are collected.
        RectTransform* slot = Box("Slot" + std::to_string(i), {100, 100}, shop);
        selectors.push_back(Box("Selector", {100, 100}, slot)->gameObject()->GetComponent<Image>());
    }
    selectors[2]->gameObject()->SetActive(false);  // inactive ones count too
    Box("Other", {10, 10}, shop);
    auto* helper = shop->gameObject()->AddComponent<TrickSelectorHighlightHelper>();
    helper->ForceInit();
    ASSERT_EQ(helper->AllSelectors.size(), 3u);
    for (Image* s : selectors) EXPECT_FLOAT_EQ(s->color().a, 0.0f);
    Frames(3);  // nothing current yet: nothing moves
    EXPECT_FLOAT_EQ(selectors[0]->color().a, 0.0f);

    helper->ForceCurrentSelector();
    EXPECT_EQ(helper->currentSelector.Get(), selectors[1]);
    Frames(3);  // 0.15 s of a 0.3 s fade
    EXPECT_NEAR(selectors[1]->color().a, 0.5f, 1e-3f);
    // Seven frames make 0.35 s, past the end of the 0.3 s fade, so the alpha must stop at 1.
    Frames(4);
    EXPECT_FLOAT_EQ(selectors[1]->color().a, 1.0f);
    // Both fades run together: after 0.15 s the new selector has risen to 0.5 and the old one has
    // fallen to 0.5, while the third, never current, stays at 0.
    helper->SetAsCurrent(selectors[0]);
    Frames(3);
    EXPECT_NEAR(selectors[0]->color().a, 0.5f, 1e-3f);
    EXPECT_NEAR(selectors[1]->color().a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(selectors[2]->color().a, 0.0f);
}
