/*
 * Drives a UIChildMotion panel through shows and hides frame by frame and checks how its animated
 * groups time and pose their items. A test builds a group, hangs it on a panel that a holder
 * wakes, starts a motion, then either counts its frames or steps to a known progress and reads the
 * item. Progress runs from 1 (hidden) to 0 (shown). A frame is 1/16 s, so the offsets and
 * durations used here come out as whole frames. Groups are set up before the panel wakes, because
 * the hidden pose is already in place at that point.
 */
#include <cmath>
#include <vector>

#include "PanelFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mx::test {
namespace {

using MS = mx::UIMotionState;

class UIAnimatedGroupTest : public PanelTest {
protected:
    // A panel with one group of one item, woken by a holder, starting hidden.
    UIChildMotion* OneGroupPanel(UIAnimatedGroup group) {
        UIChildMotion* panel = Panel("panel", ViewState::MainMenu, PopupType::None);
        // The transforms are read before the group is moved into the panel, since a moved-from
        // group can't be relied on. The holder comes last so that waking finds the group attached.
        for (auto& t : group.GroupTransforms) t->transform()->SetParent(panel->transform(), false);
        panel->UiAnimatedGroups.push_back(std::move(group));
        Holder({panel});
        return panel;
    }
    // The null parent leaves the item loose until OneGroupPanel puts it under the panel.
    UIAnimatedGroup Slide(engine::Vector2 position = {100, 50}) {
        return Group(UIMotionType::Right, UIMotionType::Right, nullptr, {position});
    }
    // Indexes without a check, so the panel must already hold a group with an item.
    engine::RectTransform* Item(UIChildMotion* panel) {
        return panel->UiAnimatedGroups[0].AnimatedItems[0].ItemTransform.Get();
    }

    struct Timing {
        int waiting = 0;  // frames with the progress still at its start value
        int moving = 0;   // frames from the first step until the progress is at the target
    };
    // Steps the panel's current motion to its end and measures it.
    Timing Measure(UIChildMotion* panel) {
        // Start and goal are taken before any frame is stepped, so call this straight after
        // ShowPanel or HidePanel; a frame in between would be missing from the waiting count.
        const float start = ItemProgress(panel);
        const float goal = panel->UIMotionState == MS::ProcessShow ? 0.0f : 1.0f;
        Timing t;
        // The frame that makes the first step ends this count but belongs to the motion, so it is
        // taken off here and added back to moving. With a two-frame delay the change is seen on
        // frame 3, which gives 2 waiting.
        t.waiting = FramesUntil([&] { return ItemProgress(panel) != start; }) - 1;
        t.moving = 1 + FramesUntil([&] { return ItemProgress(panel) == goal; });
        // Progress reaches its goal one frame before the state turns to Showed or Hided; without
        // this step the state checks after Measure would still see the motion running.
        runtime.Step(kFrame);  // the frame that sees every item there and ends the motion
        return t;
    }
};

// The two offsets differ so that a mix-up shows in the count: 0.125 s is 2 frames and 0.25 s is 4.
// The hide also takes 8 frames although ShowDuration is the one set.
TEST_F(UIAnimatedGroupTest, DelaysFollowThePreviousTargetAndTheDurationRulesBothWays) {
    UIAnimatedGroup group = Slide();
    group.ShowOffset = 0.25f;
    group.HideOffset = 0.125f;
    group.ShowDuration = 0.5f;
    UIChildMotion* panel = OneGroupPanel(std::move(group));

    // First show: the previous target was not 0, so HideOffset; 0.5 s of motion (8 frames of 1/16 s).
    panel->ShowPanel();
    Timing t = Measure(panel);
    EXPECT_EQ(t.waiting, 2);
    EXPECT_EQ(t.moving, 8);
    EXPECT_EQ(panel->UIMotionState, MS::Showed);

    // A hide after a show waits ShowOffset.
    panel->HidePanel();
    t = Measure(panel);
    EXPECT_EQ(t.waiting, 4);
    EXPECT_EQ(t.moving, 8);
    EXPECT_EQ(panel->UIMotionState, MS::Hided);

    // A show after a hide waits HideOffset again.
    panel->ShowPanel();
    t = Measure(panel);
    EXPECT_EQ(t.waiting, 2);
    EXPECT_EQ(t.moving, 8);
}

// The default 8 frames of motion halve to 4. A delay scaled the same way would be 1 frame instead
// of 2.
TEST_F(UIAnimatedGroupTest, SpeedCoefShortensTheMotionButNotTheDelay) {
    UIAnimatedGroup group = Slide();
    group.HideOffset = 0.125f;
    UIChildMotion* panel = OneGroupPanel(std::move(group));
    panel->SpeedCoef = 2.0f;
    panel->ShowPanel();
    const Timing t = Measure(panel);
    EXPECT_EQ(t.waiting, 2);
    EXPECT_EQ(t.moving, 4);
}

TEST_F(UIAnimatedGroupTest, ARightItemComesInFromOneScreenWidthAwayAlongTheCurve) {
    UIChildMotion* panel = OneGroupPanel(Slide({100, 50}));
    // The reference points into the panel's vectors, so no group may be added while it is in use.
    const UIAnimatedItem& item = panel->UiAnimatedGroups[0].AnimatedItems[0];
    EXPECT_EQ(item.to_coef, 1080.0f);
    EXPECT_EQ(item.ShowFromPosition, engine::Vector2(1180, 50));
    EXPECT_EQ(Item(panel)->anchoredPosition(), engine::Vector2(1180, 50));  // hidden pose at wake

    panel->ShowPanel();
    // Waiting for an exact float works because eight frames give steps of 1/8, which binary floats
    // hold exactly: 1, 0.875, 0.75, 0.625, 0.5. A duration with uneven steps could pass 0.5
    // without hitting it.
    FramesUntil([&] { return ItemProgress(panel) == 0.5f; });
    // Half of the 1080 offset is left at progress 0.5, so x is 100 + 540 = 640.
    EXPECT_NEAR(Item(panel)->anchoredPosition().x, 100 + 540, 1e-3f);
    EXPECT_NEAR(Item(panel)->anchoredPosition().y, 50, 1e-3f);
    FramesUntil([&] { return panel->UIMotionState == MS::Showed; });
    EXPECT_EQ(Item(panel)->anchoredPosition(), engine::Vector2(100, 50));
}

// The first motion type rules the show and the second the hide, so one item enters from below at
// 10 - 1920 = -1910 and leaves upwards to 1930, with x untouched.
TEST_F(UIAnimatedGroupTest, UpAndDownMeasureInScreenHeights) {
    UIChildMotion* panel = OneGroupPanel(Group(UIMotionType::Down, UIMotionType::Up, nullptr, {{0, 10}}));
    const UIAnimatedItem& item = panel->UiAnimatedGroups[0].AnimatedItems[0];
    EXPECT_EQ(item.to_coef, 1920.0f);
    EXPECT_EQ(item.ShowFromPosition, engine::Vector2(0, 10 - 1920));
    EXPECT_EQ(item.HidedToPosition, engine::Vector2(0, 10 + 1920));
}

TEST_F(UIAnimatedGroupTest, AnAnimatedScaleUpHideEndsAtTheSameScaleAsTheImmediateHide) {
    UIAnimatedGroup group = Group(UIMotionType::ScaleUp, UIMotionType::ScaleUp, nullptr);
    // The two coefficients differ so that the scale at wake tells which one the hidden pose uses:
    // 1.5 comes from HideToCoef.
    group.HideToCoef = 1.5f;
    group.ShowFromCoef = 1.0f;
    UIChildMotion* panel = OneGroupPanel(std::move(group));
    EXPECT_FLOAT_EQ(Item(panel)->transform()->localScale().x, 1.5f);  // the immediate hide

    panel->ShowPanel();
    FramesUntil([&] { return panel->UIMotionState == MS::Showed; });
    EXPECT_FLOAT_EQ(Item(panel)->transform()->localScale().x, 1.0f);

    panel->HidePanel();
    // The largest scale of the whole hide is kept because the end value alone would not reveal a
    // frame that overshoots 1.5 and comes back.
    float largest = 0.0f;
    FramesUntil([&] {
        largest = std::max(largest, Item(panel)->transform()->localScale().x);
        return panel->UIMotionState == MS::Hided;
    });
    EXPECT_FLOAT_EQ(Item(panel)->transform()->localScale().y, 1.5f);
    EXPECT_LE(largest, 1.5f);
}

// The scale is the complement of the progress: 0 at progress 1, 0.5 halfway and 1 at progress 0.
TEST_F(UIAnimatedGroupTest, ScaleGroupsShrinkToNothingAndGrowBack) {
    UIChildMotion* panel = OneGroupPanel(Group(UIMotionType::Scale, UIMotionType::Scale, nullptr));
    EXPECT_EQ(Item(panel)->transform()->localScale().x, 0.0f);
    panel->ShowPanel();
    FramesUntil([&] { return ItemProgress(panel) == 0.5f; });
    EXPECT_FLOAT_EQ(Item(panel)->transform()->localScale().x, 0.5f);
    FramesUntil([&] { return panel->UIMotionState == MS::Showed; });
    EXPECT_FLOAT_EQ(Item(panel)->transform()->localScale().x, 1.0f);
}

TEST_F(UIAnimatedGroupTest, ATransparencyGroupFadesInFromZeroOnItsFirstShow) {
    UIAnimatedGroup group = Group(UIMotionType::Transparency, UIMotionType::Transparency, nullptr);
    // The label goes under the item before the panel wakes, so that it is there when the group
    // gathers what to fade.
    auto* label = engine::RectTransform::Create("label", group.GroupTransforms[0]->transform())
                      ->gameObject()
                      ->AddComponent<engine::Text>();
    label->gameObject()->SetActive(false);  // captured although inactive
    UIChildMotion* panel = OneGroupPanel(std::move(group));
    auto* image = Item(panel)->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(image->color().a, 0.0f);
    EXPECT_EQ(label->color().a, 0.0f);

    panel->ShowPanel();
    std::vector<float> alphas;
    FramesUntil([&] {
        alphas.push_back(image->color().a);
        return panel->UIMotionState == MS::Showed;
    });
    // Equal neighbours still count as sorted, so the waiting frames pass, while a flash of full
    // alpha before the fade would break the order.
    EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    EXPECT_FLOAT_EQ(label->color().a, 1.0f);
}

// Showing at once steps no frames, yet the hide that follows must not be cut short: it takes the
// usual 8 frames and ends at 100 + 1080 = 1180.
TEST_F(UIAnimatedGroupTest, AnImmediatelyShownPanelHidesWithTheFullDuration) {
    UIChildMotion* panel = OneGroupPanel(Slide());
    panel->ShowCurrentImmediately();
    EXPECT_EQ(Item(panel)->anchoredPosition(), engine::Vector2(100, 50));
    panel->HidePanel();
    const Timing t = Measure(panel);
    EXPECT_EQ(t.waiting, 1);  // no delay: only the frame that starts the motion
    EXPECT_EQ(t.moving, 8);
    EXPECT_EQ(Item(panel)->anchoredPosition(), engine::Vector2(1180, 50));
}

TEST_F(UIAnimatedGroupTest, StaticItemsStillTimeThePanelAndAMixedMoveAtTheOriginStaysPut) {
    UIChildMotion* panel = Panel("panel", ViewState::MainMenu, PopupType::None);
    UIAnimatedGroup still = Group(UIMotionType::Static, UIMotionType::Static, panel->transform());
    still.HideOffset = 0.25f;  // never moved yet: the first motion takes HideOffset
    panel->UiAnimatedGroups.push_back(std::move(still));
    // A position of (0, 0) has no length and so gives no direction to move in; dividing by that
    // length would give NaN.
    panel->UiAnimatedGroups.push_back(
        Group(UIMotionType::MoveFromMixed, UIMotionType::MoveFromMixed, panel->transform(), {{0, 0}}));
    Holder({panel}, {}, ViewState::MainMenu, true);

    panel->HidePanel();
    const int frames = FramesUntil([&] { return panel->UIMotionState == MS::Hided; });
    // The frame that starts the delay, three more of it, eight of motion, and the one that ends it.
    EXPECT_EQ(frames, 1 + 3 + 8 + 1);
    const engine::Vector2 p = panel->UiAnimatedGroups[1].AnimatedItems[0].ItemTransform->anchoredPosition();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    EXPECT_EQ(p, engine::Vector2(0, 0));
}

}  // namespace
}  // namespace mx::test
