/*
 * Checks how rectangles follow from anchors, pivots, offsets and canvas scale, and how screen
 * points map back into them. The canvas is an overlay, so world corners come out in screen pixels
 * with the origin at the bottom left, while rect() is measured from the rectangle's own pivot.
 * Corners are indexed from the bottom left clockwise: 0 bottom left, 1 top left, 2 top right, 3
 * bottom right. Several tests change one rectangle step by step, so each expected value depends on
 * the steps before it.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"

using namespace uitest;

TEST_F(UiFixture, CanvasCoversTheScreen) {
    // The pivot is at the centre, so the same screen that spans 0 to 1000 in world space spans
    // -500 to 500 here.
    EXPECT_EQ(root->rect(), Rect(-500.f, -250.f, 1000.f, 500.f));
    auto c = root->GetWorldCorners();
    EXPECT_EQ(c[0], Vector3(0.f, 0.f, 0.f));
    EXPECT_EQ(c[2], Vector3(1000.f, 500.f, 0.f));
}

TEST_F(UiFixture, AnchorsPivotAndPositions) {
    // Stretched over the canvas with 10-unit margins.
    RectTransform* panel = RectTransform::Create("panel", root);
    panel->set_anchorMin(Vector2(0.f));
    panel->set_anchorMax(Vector2(1.f));
    panel->set_offsetMin(Vector2(10.f, 10.f));
    panel->set_offsetMax(Vector2(-10.f, -10.f));
    EXPECT_EQ(panel->rect().size(), Vector2(980.f, 480.f));
    // sizeDelta is the size relative to the area between the anchors. The anchors span 1000 x 500
    // and the panel is 980 x 480, hence -20 on both axes; a stretched rectangle smaller than its
    // parent has a negative one.
    EXPECT_EQ(panel->sizeDelta(), Vector2(-20.f, -20.f));

    // Top-right corner child with its pivot there.
    RectTransform* badge = RectTransform::Create("badge", panel);
    badge->set_anchorMin(Vector2(1.f));
    badge->set_anchorMax(Vector2(1.f));
    badge->set_pivot(Vector2(1.f));
    badge->set_sizeDelta(Vector2(40.f, 20.f));
    badge->set_anchoredPosition(Vector2(-5.f, -5.f));
    auto w = badge->GetWorldCorners();
    // The panel's top-right corner is (990, 490). The badge's pivot, its own top-right corner,
    // sits 5 in from there, and its size of 40 x 20 gives the opposite corner.
    EXPECT_EQ(w[2], Vector3(985.f, 485.f, 0.f));  // top-right
    EXPECT_EQ(w[0], Vector3(945.f, 465.f, 0.f));  // bottom-left

    // A parent resize keeps the anchored position, so the badge follows the corner.
    panel->set_offsetMax(Vector2(-110.f, -10.f));
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-5.f, -5.f));
    // The panel's right edge moved from 990 to 890, and the badge is still 5 inside it.
    EXPECT_EQ(badge->GetWorldCorners()[2], Vector3(885.f, 485.f, 0.f));

    // Changing the pivot keeps the anchored position too (the rectangle moves).
    badge->set_pivot(Vector2(0.5f));
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-5.f, -5.f));
    // The pivot point stays at (885, 485), but it is now the middle of the badge, so the top-right
    // corner lies half a size further out: 20 right and 10 up.
    EXPECT_EQ(badge->GetWorldCorners()[2], Vector3(905.f, 495.f, 0.f));

    // Moving the Transform moves the rectangle; the anchored position reads it back.
    badge->transform()->set_localPosition(badge->transform()->localPosition() + Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-4.f, -3.f));
}

TEST_F(UiFixture, ScreenPointToLocalPointHonoursScaleAndRotation) {
    RectTransform* r = Box("r", root, Vector2(100.f, 0.f), Vector2(100.f, 50.f));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, Vector2(610.f, 260.f), nullptr, local));
    EXPECT_EQ(local, Vector2(10.f, 10.f));
    r->transform()->set_localScale(Vector3(2.f));
    r->transform()->set_localEulerAngles(Vector3(0.f, 0.f, 90.f));
    // The pivot is at (600, 250), so the point lies 20 above it. Undoing the 90 degree turn makes
    // that 20 along local x, and undoing the scale of 2 makes it 10.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, Vector2(600.f, 270.f), local));
    EXPECT_NEAR(local.x, 10.f, 1e-4f);
    EXPECT_NEAR(local.y, 0.f, 1e-4f);
    // This point is 90 above the pivot, so 45 along local x, inside the half width of 50.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, Vector2(600.f, 340.f)));  // 100 up = 50 local x
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(r, Vector2(660.f, 250.f)));  // local y -30, outside 25
    // Edge-on rectangles cannot be hit.
    r->transform()->set_localEulerAngles(Vector3(0.f, 90.f, 0.f));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, Vector2(600.f, 250.f), local));
}

TEST_F(UiFixture, SiblingOrderAndInsetFromEdges) {
    RectTransform* a = RectTransform::Create("a", root);
    RectTransform* b = RectTransform::Create("b", root);
    RectTransform* c = RectTransform::Create("c", root);
    // The children go from a, b, c to c, a, b here, then to c, b, a, and finally to b, c, a.
    c->SetAsFirstSibling();
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    a->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(2), a->transform());
    b->SetSiblingIndex(0);
    EXPECT_EQ(b->GetSiblingIndex(), 0);

    a->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20.f, 100.f);
    // Each call settles one axis and must leave the other alone. Left gives x from 20 to 120; Top
    // counts down from 500, giving y from 470 to 430.
    a->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 30.f, 40.f);
    auto w = a->GetWorldCorners();
    EXPECT_EQ(w[1], Vector3(20.f, 470.f, 0.f));   // top-left
    EXPECT_EQ(w[3], Vector3(120.f, 430.f, 0.f));  // bottom-right
}

TEST_F(UiFixture, CanvasScalerMatchesWidthOrHeight) {
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution(Vector2(500.f, 500.f));  // screen is 2x wide, 1x high
    struct Case {
        float match;
        float scale;
    } cases[] = {{0.f, 2.f}, {1.f, 1.f}, {0.5f, std::sqrt(2.f)}};
    for (const Case& c : cases) {
        scaler->set_matchWidthOrHeight(c.match);
        Canvas::ForceUpdateCanvases();
        // Half way between the ratios 2 and 1 is their geometric mean, about 1.414, not 1.5: the
        // blend is made on a logarithmic scale. The canvas is then about 707 units wide.
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << c.match;
        EXPECT_NEAR(root->rect().width, 1000.f / c.scale, 1e-3f);
    }
    scaler->set_screenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    Canvas::ForceUpdateCanvases();
    // Expand takes the smaller of the two ratios, 1, so the canvas is at least the reference size
    // on both axes.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);
    // World space under a scaled canvas is still screen pixels.
    scaler->set_screenMatchMode(CanvasScaler::ScreenMatchMode::Shrink);
    Canvas::ForceUpdateCanvases();
    RectTransform* r = Box("r", root, Vector2(0.f), Vector2(100.f, 100.f));
    // Shrink takes the larger ratio, 2. The box of 100 units covers 200 pixels, so its corner is
    // 100 pixels from the screen centre (500, 250).
    EXPECT_EQ(r->GetWorldCorners()[2], Vector3(600.f, 350.f, 0.f));
}
