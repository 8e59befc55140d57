/*
 * Drives a scroll view with simulated pointer input and checks where its content ends up. The
 * fixture builds a masked view with content five times its height, so 800 units are hidden and the
 * content's anchored y runs from 0 at the top to 800 at the bottom. The normalized position runs
 * the other way, from 1 at the top to 0 at the bottom. Tests either read positions straight after
 * the input or run frames first, where the movement needs time to play out.
 */
#include "UiFixture.h"

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

using namespace uitest;

namespace {

// A 200 x 200 vertical list view whose content is 200 x 1000, top-aligned.
struct ScrollFixture : UiFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    void SetUp() override {
        // The base set-up must come first, as it creates the runtime and the root that the view is
        // attached to.
        UiFixture::SetUp();
        Image* view = ImageBox("view", root, Vector2(0.f), Vector2(200.f, 200.f));
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = RectTransform::Create("content", view->rectTransform());
        // Anchors and pivot on the top edge make anchored y the scrolled distance. The anchors
        // also span the full width, so a sizeDelta of 0 in x means as wide as the view.
        content->set_anchorMin(Vector2(0.f, 1.f));
        content->set_anchorMax(Vector2(1.f, 1.f));
        content->set_pivot(Vector2(0.5f, 1.f));
        content->set_sizeDelta(Vector2(0.f, 1000.f));
        content->set_anchoredPosition(Vector2(0.f));
        scroll->set_content(content);
        scroll->set_horizontal(false);
    }
};

}  // namespace

TEST_F(ScrollFixture, DragMovesContentAndNormalizedPositionFollows) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-5f);  // at the top
    // The first 20 pixels carry the pointer past the drag threshold; the content follows the rest.
    UiTestDriver::Drag(Screen(Vector2(0.f, -50.f)), Screen(Vector2(0.f, 50.f)), 5);
    // The 100 pixels come in five steps of 20. The step that starts the drag does not move the
    // content, so 80 remain.
    EXPECT_NEAR(content->anchoredPosition().y, 80.f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.9f, 1e-4f);  // 80 of 800 hidden
    scroll->set_verticalNormalizedPosition(0.f);
    EXPECT_NEAR(content->anchoredPosition().y, 800.f, 1e-3f);
    scroll->set_verticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 400.f, 1e-3f);
}

TEST_F(ScrollFixture, ElasticEdgeStretchesLessAndSpringsBack) {
    // Pull down past the top by 100: the content follows less than the finger.
    UiTestDriver::Down(Screen(Vector2(0.f, 0.f)));
    // This first move just starts the drag, so that the next one pulls the content beyond its
    // edge.
    UiTestDriver::Move(Screen(Vector2(0.f, -20.f)));
    UiTestDriver::Move(Screen(Vector2(0.f, -100.f)));
    float y = content->anchoredPosition().y;
    EXPECT_LT(y, 0.f);
    EXPECT_GT(y, -100.f);
    UiTestDriver::Up(Screen(Vector2(0.f, -100.f)));
    // 120 frames are two seconds, enough for the spring to bring the content back to within half a
    // unit.
    Frames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 0.5f);

    scroll->set_movementType(ScrollRect::MovementType::Clamped);
    // With clamping the same pull leaves the content at the edge, with no frames needed to bring
    // it back.
    UiTestDriver::Drag(Screen(Vector2(0.f, 0.f)), Screen(Vector2(0.f, -100.f)), 4);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1e-3f);
}

TEST_F(ScrollFixture, FlingKeepsMovingAndSlowsDown) {
    // This form of Drag also takes the runtime and a frame time: velocity is distance over time.
    // The finger covers 120 pixels in six steps, so the bound of 100 units per second below is a
    // loose one.
    UiTestDriver::Drag(*rt, Screen(Vector2(0.f, -80.f)), Screen(Vector2(0.f, 40.f)), 6, 1.f / 60.f);
    float atRelease = content->anchoredPosition().y;
    float v0 = scroll->velocity().y;
    EXPECT_GT(v0, 100.f);
    Frames(10);
    float later = content->anchoredPosition().y;
    EXPECT_GT(later, atRelease);
    EXPECT_LT(scroll->velocity().y, v0);
    Frames(600);
    // The comparison is exact: after ten seconds the content must be at rest, not creeping on with
    // a tiny remaining speed.
    EXPECT_EQ(scroll->velocity().y, 0.f);
    scroll->StopMovement();
}

TEST_F(ScrollFixture, DraggingOverAButtonScrollsInsteadOfClicking) {
    int clicks = 0;
    // The offset counts from the content's centre, which is 500 below its top, so 400 up leaves
    // 100. That is the middle of the 200-high view, well within the mask.
    Image* item = ImageBox("item", content, Vector2(0.f, 400.f), Vector2(200.f, 100.f));  // 100 below the top
    auto* b = item->gameObject()->AddComponent<Button>();
    b->onClick.Add([&] { ++clicks; });
    Vector2 at = UiTestDriver::CenterOf(b);
    UiTestDriver::Drag(at, at + Vector2(0.f, 60.f), 6);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->IsPressed());
    // Six steps of 10 lose the first one to starting the drag, so the content follows 50 of the 60
    // pixels.
    EXPECT_NEAR(content->anchoredPosition().y, 50.f, 1e-3f);
    // The centre is asked for again because the button has moved up with the content.
    UiTestDriver::Tap(UiTestDriver::CenterOf(b));  // a small tap still clicks
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollFixture, ScrollbarShowsAndDrivesThePosition) {
    RectTransform* barRect = Box("bar", root, Vector2(150.f, 0.f), Vector2(20.f, 200.f));
    barRect->gameObject()->AddComponent<Image>();
    auto* bar = barRect->gameObject()->AddComponent<Scrollbar>();
    bar->set_direction(Scrollbar::Direction::BottomToTop);
    RectTransform* area = RectTransform::Create("area", barRect);
    area->set_anchorMin(Vector2(0.f));
    area->set_anchorMax(Vector2(1.f));
    area->set_sizeDelta(Vector2(0.f));
    RectTransform* handle = RectTransform::Create("handle", area);
    // With no size of its own, the handle takes its extent from its anchors within the area.
    handle->set_sizeDelta(Vector2(0.f));
    bar->set_handleRect(handle);
    scroll->set_verticalScrollbar(bar);
    // After a frame the bar shows the scroll view's state: 200 of 1000 visible is a size of 0.2,
    // and the top is value 1 because the bar runs from bottom to top.
    Frames(1);
    EXPECT_NEAR(bar->size(), 0.2f, 1e-4f);
    EXPECT_NEAR(bar->value(), 1.f, 1e-4f);
    bar->set_value(0.f);
    // The link works in the other direction too, here without running a frame.
    EXPECT_NEAR(content->anchoredPosition().y, 800.f, 1e-2f);
}
