/*
 * Plays pointer input and button clicks against a carousel and checks where its strip comes to
 * rest and what it reports. Positions are fractions of the whole strip: with n items they lie 1/(n
 * - 1) apart, and target_eval is where the strip is heading while current_eval is where it is. The
 * carousel's selection and press events are recorded in selected_ and pressed_, which last for a
 * whole test even when it builds several carousels. Most checks therefore run enough frames for a
 * glide to end first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "src/frame/lists/UICarousel.h"
#include "tests/support/CanvasFixture.h"

namespace mx::test {
namespace {

using engine::UiTestDriver;

class UICarouselTest : public CanvasFixture {
protected:
    // A 1000 x 400 carousel at the screen centre with `count` items 200 units apart, step buttons
    // below it; it records what it reports.
    UICarousel* Carousel(int count, CarouselSwitchType type) {
        engine::RectTransform* rect = Box("Carousel", {1000, 400});
        // Kept inactive while it is put together, so the carousel first becomes active with its
        // items, spacing, type and buttons in place.
        rect->gameObject()->SetActive(false);
        for (int i = 0; i < count; ++i) {
            engine::RectTransform* item = engine::RectTransform::Create("Item" + std::to_string(i), rect);
            auto* view = item->gameObject()->AddComponent<UICarouselItem>();
            view->ItemImage = item->gameObject()->AddComponent<engine::Image>();
            // The item images take no pointer hits, so presses are left to the carousel itself.
            view->ItemImage->set_raycastTarget(false);
            view->_canvasGroups.emplace_back(item->gameObject()->AddComponent<engine::CanvasGroup>());
        }
        auto* carousel = rect->gameObject()->AddComponent<UICarousel>();
        carousel->StepBetweenItems = 200.0f;
        carousel->SwitchType = type;
        carousel->NextItem =
            Box("Next", {100, 100}, canvas_, {200, -400})->gameObject()->AddComponent<engine::Button>();
        carousel->PrevItem =
            Box("Prev", {100, 100}, canvas_, {-200, -400})->gameObject()->AddComponent<engine::Button>();
        // The listeners are added before activation, so a selection reported at start would be
        // recorded too.
        carousel->ItemSelected().Add([this](int i) { selected_.push_back(i); });
        carousel->ItemPressed.Add([this](int i) { pressed_.push_back(i); });
        rect->gameObject()->SetActive(true);
        Frames(1);
        return carousel;
    }

    // A press on the carousel whose last frame moves the pointer `lastMove` units to the left.
    void Swipe(float lastMove) {
        engine::Vector2 at = Centre;
        UiTestDriver::Down(at);
        Frames(1);
        for (int i = 0; i < 3; ++i) {
            // Two slow moves of 5 units come first, so the speed of the last frame can be told
            // apart from the length of the drag: Swipe(25) travels 35 units in all, but 25 of them
            // in its final frame.
            at.x -= i < 2 ? 5.0f : lastMove;
            UiTestDriver::Move(at);
            Frames(1);
        }
        UiTestDriver::Up(at);
        Frames(1);
    }

    std::vector<int> selected_;
    std::vector<int> pressed_;
};

TEST_F(UICarouselTest, WithNoItemsItShowsNothingAndIgnoresInput) {
    UICarousel* carousel = Carousel(0, CarouselSwitchType::Both);
    EXPECT_TRUE(carousel->Steps.empty());
    EXPECT_FALSE(carousel->NextItem->interactable());
    EXPECT_FALSE(carousel->PrevItem->interactable());
    UiTestDriver::Tap(Centre);
    Swipe(40.0f);
    // Index 2 does not exist here, and the request must leave the strip at 0.
    carousel->ReInitPanel(2);
    Frames(10);
    EXPECT_EQ(carousel->current_eval, 0.0f);
    EXPECT_TRUE(selected_.empty());
    EXPECT_TRUE(pressed_.empty());
}

TEST_F(UICarouselTest, ASingleItemHasNoStepsToTakeAndSettlesBackOnItself) {
    UICarousel* carousel = Carousel(1, CarouselSwitchType::Both);
    EXPECT_EQ(carousel->Steps, std::vector<float>{0.0f});
    EXPECT_FALSE(carousel->NextItem->interactable());
    // One item has no gaps to divide the strip by, so the step is the full range of 1 and not 1/0.
    EXPECT_EQ(carousel->Step(), 1.0f);
    Swipe(40.0f);
    Frames(80);
    EXPECT_NEAR(carousel->current_eval, 0.0f, 1e-3f);
    EXPECT_NEAR(carousel->UICarouselItems[0]->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(selected_.empty());  // the first item was centred from the start
}

TEST_F(UICarouselTest, StepButtonsWrapAndJumpOrGlideByType) {
    for (CarouselSwitchType type : {CarouselSwitchType::Buttons, CarouselSwitchType::Both}) {
        SCOPED_TRACE(static_cast<int>(type));
        UICarousel* carousel = Carousel(5, type);
        EXPECT_EQ(carousel->Steps, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
        EXPECT_TRUE(carousel->NextItem->gameObject()->activeSelf());
        // Setting the target directly starts the clicks one step from the end: 0.75 goes to 1, the
        // next click wraps to 0, and a click back wraps to 1.
        carousel->target_eval = 0.75f;
        carousel->NextItem->onClick.Invoke();
        EXPECT_FLOAT_EQ(carousel->target_eval, 1.0f);
        carousel->NextItem->onClick.Invoke();
        EXPECT_FLOAT_EQ(carousel->target_eval, 0.0f);
        carousel->PrevItem->onClick.Invoke();
        EXPECT_FLOAT_EQ(carousel->target_eval, 1.0f);
        // Lets the strip settle on item 2, at 0.5, so that the next click moves exactly one item,
        // 200 units, and a jump differs from a glide after a single frame.
        carousel->ReInitPanel(2);
        Frames(60);
        carousel->NextItem->onClick.Invoke();
        Frames(1);
        const float x3 = carousel->UICarouselItems[3]->transform()->localPosition().x;
        if (type == CarouselSwitchType::Buttons) {
            EXPECT_FLOAT_EQ(x3, 0.0f);
        } else {
            EXPECT_GT(x3, 100.0f);  // gliding: the strip is still short of it
            Frames(60);
            EXPECT_NEAR(carousel->UICarouselItems[3]->transform()->localPosition().x, 0.0f, 1.0f);
        }
        // Removed at once so that two carousels never share the screen centre.
        engine::Object::DestroyImmediate(carousel->gameObject());
    }
}

TEST_F(UICarouselTest, OnlyAQuickLastFrameSwipeStepsOnce) {
    struct Case {
        float lastMove, expected;
    };
    // The two cases lie on either side of the swipe threshold. After 15 units in the last frame
    // the strip returns to 0; after 25 it moves one step of 1/3, as four items have three gaps.
    for (const Case c : {Case{15.0f, 0.0f}, Case{25.0f, 1.0f / 3.0f}}) {
        SCOPED_TRACE(c.lastMove);
        UICarousel* carousel = Carousel(4, CarouselSwitchType::Swipe);
        Swipe(c.lastMove);
        Frames(80);
        EXPECT_NEAR(carousel->current_eval, c.expected, 1e-3f);
        engine::Object::DestroyImmediate(carousel->gameObject());
    }
    // Both cases write to the same list, so the single entry also proves that the slow swipe
    // reported nothing.
    EXPECT_EQ(selected_, std::vector<int>{1});
}

TEST_F(UICarouselTest, ReInitGlidesToTheItemAndReportsItOnceCentred) {
    UICarousel* carousel = Carousel(4, CarouselSwitchType::Swipe);
    carousel->ReInitPanel(3);
    Frames(60);
    // The glide passes items 1 and 2 on its way, and neither may be reported.
    EXPECT_EQ(selected_, std::vector<int>{3});
    EXPECT_EQ(carousel->LatestSelected(), 3);
    EXPECT_NEAR(carousel->UICarouselItems[3]->transform()->localPosition().x, 0.0f, 1.0f);
    EXPECT_NEAR(carousel->UICarouselItems[3]->transform()->localScale().x, 1.0f, 1e-2f);
    EXPECT_LT(carousel->UICarouselItems[0]->transform()->localScale().x, 0.51f);  // 600 units off: far
}

TEST_F(UICarouselTest, ATapNearTheCentredItemPressesItAndADragDoesNot) {
    UICarousel* carousel = Carousel(3, CarouselSwitchType::Swipe);
    Frames(5);
    // 0.02 of 1080 is 21.6 units from the centre and counts as a press; 0.05 is 54 units and does
    // not.
    UiTestDriver::Tap({Centre.x + 0.02f * 1080.0f, Centre.y});
    EXPECT_EQ(pressed_, std::vector<int>{0});
    UiTestDriver::Tap({Centre.x + 0.05f * 1080.0f, Centre.y});
    // Even a slow drag of 15 units in all must not end as a press.
    Swipe(5.0f);
    Frames(40);
    EXPECT_EQ(pressed_, std::vector<int>{0});
    EXPECT_EQ(carousel->UICarouselItems[0]->ItemImage->color(), engine::Color::white());
}

TEST_F(UICarouselTest, ALockedCentredItemIsNeitherActiveNorSelected) {
    UICarousel* carousel = Carousel(3, CarouselSwitchType::Swipe);
    carousel->UICarouselItems[1]->Locked = true;
    carousel->ReInitPanel(1);
    Frames(40);
    // The locked item does reach the centre, but the last selection stays at the first item.
    EXPECT_TRUE(selected_.empty());
    EXPECT_EQ(carousel->LatestSelected(), 0);
}

}  // namespace
}  // namespace mx::test
