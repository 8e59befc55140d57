/*
 * Checks small view components one at a time on a canvas fixture: each test builds its objects,
 * wires the component's public fields by hand, steps frames and reads the visible result. Frames
 * last 0.05 s here, so frame counts stand for times, such as 20 frames for one second. Fields are
 * filled before the call or frame that uses them. The tooltip and animation state tests step no
 * frames and work through activation, an event or a direct call instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SdfText.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/settings/SettingsControlTab.h"
#include "src/frame/views/CircleLayoutGroup.h"
#include "src/frame/views/CounterTextView.h"
#include "src/frame/views/HighlightHelper.h"
#include "src/frame/views/SelecterPointsView.h"
#include "src/frame/views/ShowAlpha.h"
#include "src/frame/views/TooltipShow.h"
#include "src/frame/views/ViewsInstall.h"
#include "tests/support/CanvasFixture.h"

namespace mx::test {
namespace {

using SmallViewsTest = CanvasFixture;

// Stands in for a carousel with values the test sets directly. The event is handed out by
// reference, so a listener added through the interface is reached when the test invokes selected.
struct FakeCarousel : ICarouselPages {
    int pages = 0;
    int latest = 0;
    engine::Event<int> selected;
    int PageCount() const override { return pages; }
    int LatestSelected() const override { return latest; }
    engine::Event<int>& ItemSelected() override { return selected; }
};

TEST_F(SmallViewsTest, PageDotsFollowTheCarouselsPagesAndSelection) {
    engine::RectTransform* view = Box("Dots", {400, 40});
    engine::RectTransform* mould = Box("Dot", {20, 20}, view);
    auto* dot = mould->gameObject()->AddComponent<PointSelectedViewItem>();
    dot->SelectedHighlight = Box("Selected", {20, 20}, mould)->GetComponent<engine::Image>();
    auto* dots = view->gameObject()->AddComponent<SelecterPointsView>();
    dots->ItemMouldset = dot;
    dots->StartPositionOffset = 30.0f;
    engine::GameObject* banner = engine::GameObject::Create("Banner");
    banner->SetActive(false);
    dots->ObjectToCheckOffset = banner;

    FakeCarousel carousel;
    carousel.pages = 4;
    carousel.latest = 2;
    dots->InitView(carousel);
    // Half a second lets the cross-fade finish, so the highlights can be compared with exact end
    // values.
    Frames(10);
    ASSERT_EQ(dots->AddedItems.size(), 4u);
    EXPECT_FALSE(mould->gameObject()->activeSelf());
    // Reads the cross-fade colour, not the image's own colour. It looks the dot up on each call,
    // so it stays usable after InitView has rebuilt the list.
    const auto highlight = [&](int i) { return dots->AddedItems[i]->SelectedHighlight->crossFadeColor().a; };
    EXPECT_FLOAT_EQ(highlight(2), 1.0f);
    EXPECT_FLOAT_EQ(highlight(0), 0.0f);
    EXPECT_EQ(view->anchoredPosition(), engine::Vector2(0.0f, -30.0f));  // the banner is hidden

    banner->SetActive(true);
    carousel.pages = 3;
    carousel.latest = 0;
    // A second InitView on the same view has to replace the old dots. If the first four stayed,
    // the parent would have 1 + 4 + 3 = 8 children instead of 4.
    dots->InitView(carousel);
    // The carousel still reports page 0 as the latest, so a highlight on dot 1 can come only from
    // this event.
    carousel.selected.Invoke(1);
    Frames(10);
    EXPECT_EQ(dots->AddedItems.size(), 3u);
    EXPECT_EQ(mould->transform()->parent()->childCount(), 4);  // the template and three dots: the old ones are gone
    EXPECT_FLOAT_EQ(highlight(1), 1.0f);
    EXPECT_FLOAT_EQ(highlight(0), 0.0f);
    // Back at 0 with the banner active, so the offset is worked out afresh and not added to the
    // earlier -30.
    EXPECT_EQ(view->anchoredPosition(), engine::Vector2(0.0f, 0.0f));
}

TEST_F(SmallViewsTest, ACounterCountsToTheNumberInATextOrToNoughtForAnythingElse) {
    auto* text = Box("Coins", {200, 50})->gameObject()->AddComponent<engine::SdfText>();
    auto* counter = text->gameObject()->AddComponent<CounterTextView>();
    counter->_text = text;
    counter->SetValue("1500");
    Frames(20);  // 1 s
    EXPECT_GT(counter->_currentValue, 0);
    EXPECT_LT(counter->_currentValue, 1500);
    // Brings the total to 41 frames or 2.05 s, by which time the count has landed on its target.
    Frames(21);
    EXPECT_EQ(counter->_currentValue, 1500);
    EXPECT_EQ(text->text(), "1500");
    // The counter stands at 1500 before the first input and at 40 before the second, so reaching 0
    // takes a real change. A negative number is treated like text that is no number.
    for (const char* input : {"abc", "-5"}) {
        counter->SetValue(input);
        Frames(41);
        EXPECT_EQ(counter->_currentValue, 0) << input;
        EXPECT_EQ(text->text(), "0") << input;
        counter->SetValue("40");
        Frames(41);
    }
}

TEST_F(SmallViewsTest, AFadeTakesTimeMaxAndAnImmediateHideShowsInTheNextFrame) {
    engine::RectTransform* rect = Box("Hint", {100, 100});
    auto* group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* fade = rect->gameObject()->AddComponent<ShowAlpha>();
    runtime_->Step();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    fade->SetActive(true);
    // Half the alpha after 0.3 s means a full fade of 0.6 s, which the next six frames complete.
    Frames(6);  // 0.3 s
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    Frames(6);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);
    // The call leaves the alpha as it is; the next frame writes it, without the 0.6 s fade.
    fade->SetActiveImmediately(false);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);
    runtime_->Step();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(SmallViewsTest, AHighlightShowsAsItsRectangleSlidesIn) {
    engine::RectTransform* rect = Box("Tab", {100, 100});
    auto* helper = rect->gameObject()->AddComponent<HighlightHelper>();
    helper->Highlight = rect->GetComponent<engine::Image>();
    helper->thisRect = rect;
    // Alpha grows as x / 20 and is held between 0 and 1: 10 gives 0.5, -5 gives 0, and 40 gives 1
    // just as 20 does. The first entry spells out std::pair so that the type of the braced list
    // can be deduced.
    for (auto [x, alpha] : {std::pair{10.0f, 0.5f}, {-5.0f, 0.0f}, {40.0f, 1.0f}, {20.0f, 1.0f}}) {
        rect->set_anchoredPosition({x, 0.0f});
        runtime_->Step();
        EXPECT_FLOAT_EQ(helper->Highlight->color().a, alpha) << x;
    }
}

TEST_F(SmallViewsTest, ACircleLayoutPlacesItsActiveChildrenOnce) {
    engine::RectTransform* rect = Box("Ring", {300, 300});
    std::vector<engine::RectTransform*> children;
    for (int i = 0; i < 5; ++i) children.push_back(Box("Child" + std::to_string(i), {10, 10}, rect));
    children[2]->gameObject()->SetActive(false);
    auto* ring = rect->gameObject()->AddComponent<CircleLayoutGroup>();
    ring->Radius = 100.0f;
    ring->Step = 90.0f;
    // Set works as a one-time request: the next frame places the children and clears it.
    ring->Set = true;
    runtime_->Step();
    EXPECT_FALSE(ring->Set);
    // The inactive child takes no slot and stays at the origin. Child 3 therefore gets the third
    // slot, 2 * 90 = 180 degrees, at (-100, 0), and child 4 gets 270 degrees at (0, -100).
    const engine::Vector2 expected[] = {{100, 0}, {0, 100}, {0, 0}, {-100, 0}, {0, -100}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(children[i]->anchoredPosition().x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(children[i]->anchoredPosition().y, expected[i].y, 1e-3f) << i;
    }
}

TEST_F(SmallViewsTest, ATooltipFollowsTheAcceleratorSide) {
    engine::GameObject* left = engine::GameObject::Create("Left");
    engine::GameObject* right = engine::GameObject::Create("Right");
    auto* tooltip = engine::GameObject::Create("Tooltip")->AddComponent<TooltipShow>();
    tooltip->Left = left;
    tooltip->Right = right;
    // Switching the object off and on makes the tooltip read the setting again now that Left and
    // Right are assigned; they were still unset when the component was added.
    tooltip->gameObject()->SetActive(false);
    tooltip->gameObject()->SetActive(true);
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    // The event carries no value, so the preference must be written before it is invoked.
    PrefsHelper::SetInt(PrefsKeys::IsAccelOnRightSide, 1);
    SettingsControlTab::OnSwitcherChanged.Invoke();
    EXPECT_TRUE(right->activeSelf());
    EXPECT_FALSE(left->activeSelf());
    tooltip->gameObject()->SetActive(false);  // stops following
    // With the preference back at 0, a tooltip that still listened would switch to Left; Right
    // staying active proves that it no longer does.
    PrefsHelper::SetInt(PrefsKeys::IsAccelOnRightSide, 0);
    SettingsControlTab::OnSwitcherChanged.Invoke();
    EXPECT_TRUE(right->activeSelf());
}

TEST_F(SmallViewsTest, LeavingAnAnimationStateHidesTheObjectWithTheRegisteredBehaviour) {
    // The behaviour is created by its name, so registration has to come first. The null check
    // below ends the test before the pointer is used.
    ViewsInstall::RegisterBehaviours();
    std::unique_ptr<engine::StateMachineBehaviour> behaviour = engine::StateMachineBehaviour::Create("SetActiveOnEnd");
    ASSERT_NE(behaviour, nullptr);
    auto* animator = engine::GameObject::Create("Flash")->AddComponent<engine::Animator>();
    behaviour->OnStateExit(*animator, engine::AnimatorStateInfo{}, 0);
    EXPECT_FALSE(animator->gameObject()->activeSelf());
}

}  // namespace
}  // namespace mx::test
