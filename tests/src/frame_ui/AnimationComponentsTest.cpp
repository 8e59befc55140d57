/*
 * Checks the scale and ring animations of the UI by stepping the engine's clock and reading scale,
 * fill and colour between steps. Components that need settings are added to an inactive object and
 * start when it is activated. Values read before a frame has run show what a component sets at
 * once.
 */
#include "PanelFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "src/frame/ui/MenuPopupStandartAnimation.h"
#include "src/frame/ui/UIAnimationLoader.h"
#include "src/frame/ui/UIAnimationScale.h"

namespace mx::test {
namespace {

using AnimationComponentsTest = PanelTest;

TEST_F(AnimationComponentsTest, UIAnimationScaleFollowsThePanelsShowAndHideRequests) {
    UIChildMotion* panel = Panel("panel", ViewState::MainMenu, PopupType::None, mx::UIMotionState::Showed);
    engine::RectTransform* badge = engine::RectTransform::Create("badge", panel->transform());
    badge->gameObject()->SetActive(false);
    auto* scale = badge->gameObject()->AddComponent<UIAnimationScale>();
    scale->parentUIChildMotion = panel;
    // The delay must pass before the growth starts, so the scale is still 0 after exactly 0.125
    // seconds and reaches 1 within the next half second.
    scale->delayShow = 0.125f;
    badge->gameObject()->SetActive(true);

    panel->ShowPanel();
    EXPECT_EQ(badge->transform()->localScale().x, 0.0f);  // scaleStart at once
    runtime.RunFor(0.125f);
    EXPECT_EQ(badge->transform()->localScale().x, 0.0f);  // still in its delay
    runtime.RunFor(0.5f);
    EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 1.0f);

    panel->HidePanel();
    // The extra frame leaves room for the step that lands on the end value.
    runtime.RunFor(0.5f + kFrame);
    EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 0.0f);
}

TEST_F(AnimationComponentsTest, WithoutParentControlItFollowsItsOwnEnabling) {
    engine::RectTransform* badge = engine::RectTransform::Create("badge");
    badge->gameObject()->SetActive(false);
    auto* scale = badge->gameObject()->AddComponent<UIAnimationScale>();
    // Without parent control no panel is assigned, and activating the object is what starts the
    // animation.
    scale->isParentControl = false;
    // Half size cannot be confused with the start at 0 seen under a panel, so the check proves
    // that this field is used.
    scale->scaleStart = 0.5f;
    badge->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 0.5f);
    runtime.RunFor(0.5f + kFrame);
    EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 1.0f);
}

TEST_F(AnimationComponentsTest, MenuPopupStandartAnimationScalesFromNineTenthsEachTimeItIsEnabled) {
    engine::RectTransform* popup = engine::RectTransform::Create("menu popup");
    popup->gameObject()->AddComponent<MenuPopupStandartAnimation>();
    // The object is already active, so adding the component enables it and the start scale is
    // visible before any frame.
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 0.9f);
    runtime.RunFor(0.25f);
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1.0f);
    popup->gameObject()->SetActive(false);
    // Switching off and on must start again from 0.9, although the first run had ended at 1.
    popup->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 0.9f);
}

TEST_F(AnimationComponentsTest, TheLoaderEmptiesAndRefillsItsRingFlippingDirectionEachPass) {
    auto* ring = engine::RectTransform::Create("ring")->gameObject()->AddComponent<engine::Image>();
    ring->gameObject()->AddComponent<UIAnimationLoader>();
    // The starting direction is remembered and compared later, so the test does not depend on
    // which way the ring fills by default.
    const bool clockwise = ring->fillClockwise();
    runtime.RunFor(0.75f);
    // After 0.75 seconds the ring is partly emptied. One more second, 1.75 in total, takes it past
    // the first pass and the change of direction.
    EXPECT_LT(ring->fillAmount(), 1.0f);
    EXPECT_EQ(ring->color().a, 1.0f);
    runtime.RunFor(1.0f);  // one pass done
    EXPECT_NE(ring->fillClockwise(), clockwise);
}

}  // namespace
}  // namespace mx::test
