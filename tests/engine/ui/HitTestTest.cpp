/*
 * Checks which object a pointer reaches and which handler gets the event. Images are placed at
 * known positions on a canvas, then points are tapped or queried, and click counters show where
 * the events went. The cases cover drawing order, objects that let pointers through, handlers on
 * parents, canvas groups, masks and canvas sorting. The last test goes through injected mouse and
 * touch input and the frame loop instead of the test driver.
 */
#include "UiFixture.h"

#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

using namespace uitest;

namespace {

// Counts the clicks that reach it.
struct ClickCounter : MonoBehaviour, IPointerClickHandler, IPointerDownHandler {
    int clicks = 0, downs = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    void OnPointerDown(PointerEventData&) override { ++downs; }
};

}  // namespace

TEST_F(UiFixture, ClickLandsOnTheTopMostTarget) {
    Image* back = ImageBox("back", root, Vector2(0.f), Vector2(200.f, 200.f));
    // Positions are box centers: back covers x from -100 to 100 and this one from -50 to 150. So x
    // = 20 lies in both and x = -80 only in back.
    Image* front = ImageBox("front", root, Vector2(50.f, 0.f), Vector2(200.f, 200.f));
    auto* backHits = back->gameObject()->AddComponent<ClickCounter>();
    auto* frontHits = front->gameObject()->AddComponent<ClickCounter>();

    UiTestDriver::Tap(Screen(Vector2(20.f, 0.f)));   // where both overlap: the later sibling
    UiTestDriver::Tap(Screen(Vector2(-80.f, 0.f)));  // only the back one
    EXPECT_EQ(frontHits->clicks, 1);
    EXPECT_EQ(backHits->clicks, 1);

    // The first sibling lies at the bottom, so the same point now belongs to back.
    front->transform()->SetAsFirstSibling();
    UiTestDriver::Tap(Screen(Vector2(20.f, 0.f)));
    EXPECT_EQ(backHits->clicks, 2);

    // Not a raycast target, disabled, or inactive: the point goes through.
    back->set_raycastTarget(false);
    UiTestDriver::Tap(Screen(Vector2(20.f, 0.f)));
    EXPECT_EQ(frontHits->clicks, 2);
    back->set_raycastTarget(true);
    // The earlier flag is restored first, so that each way of leaving the hit test is tried alone.
    back->set_enabled(false);
    EXPECT_EQ(UiTestDriver::TopAt(Screen(Vector2(20.f, 0.f))), front->gameObject());
    back->set_enabled(true);
    back->gameObject()->SetActive(false);
    EXPECT_EQ(UiTestDriver::TopAt(Screen(Vector2(20.f, 0.f))), front->gameObject());
    // 400 lies outside both boxes, and a miss gives null.
    EXPECT_EQ(UiTestDriver::TopAt(Screen(Vector2(400.f, 0.f))), nullptr);
}

TEST_F(UiFixture, HandlersAboveTheHitReceiveTheEvent) {
    RectTransform* panel = Box("panel", root, Vector2(0.f), Vector2(300.f, 300.f));
    auto* handler = panel->gameObject()->AddComponent<ClickCounter>();
    // The icon takes the hit but has no handler of its own, so the event climbs to the panel.
    ImageBox("icon", panel, Vector2(0.f), Vector2(50.f, 50.f));  // a picture inside a clickable panel
    UiTestDriver::Tap(Screen(Vector2(0.f)));
    EXPECT_EQ(handler->clicks, 1);
    // A disabled handler is passed over even though the icon under the pointer is still hit.
    handler->set_enabled(false);
    UiTestDriver::Tap(Screen(Vector2(0.f)));
    EXPECT_EQ(handler->clicks, 1);
}

TEST_F(UiFixture, CanvasGroupThatBlocksNothingLetsPointersThrough) {
    Image* below = ImageBox("below", root, Vector2(0.f), Vector2(200.f, 200.f));
    auto* belowHits = below->gameObject()->AddComponent<ClickCounter>();
    RectTransform* overlay = Box("overlay", root, Vector2(0.f), Vector2(400.f, 400.f));
    auto* group = overlay->gameObject()->AddComponent<CanvasGroup>();
    Image* cover = ImageBox("cover", overlay, Vector2(0.f), Vector2(400.f, 400.f));
    cover->set_color(Color::clear());  // invisible, still a target
    auto* coverHits = cover->gameObject()->AddComponent<ClickCounter>();

    UiTestDriver::Tap(Screen(Vector2(0.f)));
    EXPECT_EQ(coverHits->clicks, 1);
    EXPECT_EQ(belowHits->clicks, 0);

    // The group sits on the overlay, yet it also switches off the cover beneath it in the tree, so
    // the tap falls through to the image below.
    group->set_blocksRaycasts(false);
    UiTestDriver::Tap(Screen(Vector2(0.f)));
    EXPECT_EQ(coverHits->clicks, 1);
    EXPECT_EQ(belowHits->clicks, 1);

    // A nested group that ignores its parents blocks again.
    auto* inner = cover->gameObject()->AddComponent<CanvasGroup>();
    // The outer group still blocks nothing; only by ignoring it can this inner one make the cover
    // a target again.
    inner->set_ignoreParentGroups(true);
    UiTestDriver::Tap(Screen(Vector2(0.f)));
    EXPECT_EQ(coverHits->clicks, 2);
}

TEST_F(UiFixture, MasksClipHitsToTheirRectangle) {
    RectTransform* view = Box("view", root, Vector2(0.f), Vector2(100.f, 100.f));
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<Mask>()->set_showMaskGraphic(false);
    // The item covers y from -50 to 250 but the view only -50 to 50. At y = 20 both contain the
    // point, while y = 150 lies on the clipped part and hits nothing.
    Image* item = ImageBox("item", view, Vector2(0.f, 100.f), Vector2(100.f, 300.f));  // pokes out above
    EXPECT_EQ(UiTestDriver::TopAt(Screen(Vector2(0.f, 20.f))), item->gameObject());
    EXPECT_EQ(UiTestDriver::TopAt(Screen(Vector2(0.f, 150.f))), nullptr);

    RectTransform* view2 = Box("view2", root, Vector2(300.f, 0.f), Vector2(100.f, 100.f));
    view2->gameObject()->AddComponent<RectMask2D>();
    // The view ends at x = 350 and the item at 450, so 340 hits and 400 does not.
    Image* item2 = ImageBox("item2", view2, Vector2(0.f), Vector2(300.f, 300.f));
    EXPECT_EQ(UiTestDriver::TopAt(Screen(Vector2(340.f, 0.f))), item2->gameObject());
    EXPECT_EQ(UiTestDriver::TopAt(Screen(Vector2(400.f, 0.f))), nullptr);
}

TEST_F(UiFixture, HigherSortingOrderCanvasWins) {
    Image* under = ImageBox("under", root, Vector2(0.f), Vector2(100.f, 100.f));
    GameObject* topGo = GameObject::Create("TopCanvas");
    topGo->AddComponent<RectTransform>();
    auto* top = topGo->AddComponent<Canvas>();
    Image* over = ImageBox("over", topGo->GetComponent<RectTransform>(), Vector2(0.f), Vector2(100.f, 100.f));
    // Below the root canvas, although this canvas was created later: the order number decides
    // here.
    top->set_sortingOrder(-1);
    EXPECT_EQ(UiTestDriver::TopAt(Screen(Vector2(0.f))), under->gameObject());
    top->set_sortingOrder(5);
    EXPECT_EQ(UiTestDriver::TopAt(Screen(Vector2(0.f))), over->gameObject());

    // A nested canvas that overrides sorting lifts its subtree.
    RectTransform* pop = Box("pop", root, Vector2(0.f), Vector2(100.f, 100.f));
    auto* nested = pop->gameObject()->AddComponent<Canvas>();
    nested->set_overrideSorting(true);
    // 10 beats the 5 of the other canvas, although pop itself hangs under the root, whose own
    // image loses to that canvas.
    nested->set_sortingOrder(10);
    Image* popped = ImageBox("popped", pop, Vector2(0.f), Vector2(100.f, 100.f));
    EXPECT_EQ(UiTestDriver::TopAt(Screen(Vector2(0.f))), popped->gameObject());
}

TEST_F(UiFixture, MouseAndTouchThroughTheInputLayer) {
    Image* img = ImageBox("target", root, Vector2(0.f), Vector2(100.f, 100.f));
    auto* hits = img->gameObject()->AddComponent<ClickCounter>();
    // Injected input takes effect when a frame runs, so each press and each release gets a frame
    // of its own.
    Input::InjectMousePosition(Screen(Vector2(0.f)));
    Input::InjectMouseButton(0, true);
    Frames(1);
    EXPECT_EQ(hits->downs, 1);
    // The id -1 asks about the mouse; a touch is asked for by its finger number, as in the last
    // check.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(-1));
    Input::InjectMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(hits->clicks, 1);

    Input::InjectTouch(0, TouchPhase::Began, Screen(Vector2(10.f, 10.f)));
    Frames(1);
    Input::InjectTouch(0, TouchPhase::Ended, Screen(Vector2(10.f, 10.f)));
    Frames(1);
    // The counters carry on from the mouse part, so 2 means one press by mouse and one by finger.
    EXPECT_EQ(hits->downs, 2);
    EXPECT_EQ(hits->clicks, 2);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0));  // a lifted finger hovers nothing
}
