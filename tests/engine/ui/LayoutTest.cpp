/*
 * Checks layout groups, content size fitters and text measurement by building small trees under
 * the fixture's canvas and comparing the resulting rectangles with sums worked by hand. Sizes and
 * positions are set first, then a layout pass runs, either forced on one subtree with
 * ForceRebuildLayoutImmediate or as part of a frame, and then the results are read. Span supplies
 * the positions: it reports an edge in the parent's space, where a centred parent 320 wide runs
 * from -160 to 160. That is why many expected edges are negative.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

using namespace uitest;

namespace {
// Left edge and width of a child in its parent's space.
std::pair<float, float> Span(RectTransform* r, int axis) {
    // rect() is measured from the child's own pivot and localPosition() places that pivot in the
    // parent, so their sum is the lower edge on the axis: left for axis 0, bottom for axis 1. A
    // child 50 wide with a centred pivot at x = -125 gives -125 - 25 = -150.
    Rect rr = r->rect();
    float origin = r->transform()->localPosition()[axis] + rr.position()[axis];
    return {origin, rr.size()[axis]};
}
}  // namespace

TEST_F(UiFixture, HorizontalGroupSharesWidthByMinPreferredAndFlexible) {
    RectTransform* row = Box("row", root, Vector2(0.f), Vector2(320.f, 50.f));
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->set_padding(RectOffset(10, 10, 5, 5));
    group->set_spacing(10.f);
    group->set_childControlWidth(true);
    group->set_childControlHeight(true);
    // With forced expansion off, a, which sets no flexible width, takes none of the spare width
    // and stays at its preferred 50.
    group->set_childForceExpandWidth(false);
    RectTransform* a = RectTransform::Create("a", row);
    RectTransform* b = RectTransform::Create("b", row);
    RectTransform* c = RectTransform::Create("c", row);
    auto* la = a->gameObject()->AddComponent<LayoutElement>();
    la->set_preferredWidth(50.f);
    auto* lb = b->gameObject()->AddComponent<LayoutElement>();
    lb->set_preferredWidth(50.f);
    lb->set_flexibleWidth(1.f);
    auto* lc = c->gameObject()->AddComponent<LayoutElement>();
    lc->set_preferredWidth(50.f);
    lc->set_flexibleWidth(3.f);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // 320 - 20 padding - 20 spacing = 280; preferred 150, 130 left over shared 1 : 3.
    EXPECT_NEAR(Span(a, 0).second, 50.f, 1e-3f);
    // The weights 1 and 3 make four shares of 130 / 4 = 32.5 each, so b gets 50 + 32.5 and c gets
    // 50 + 97.5.
    EXPECT_NEAR(Span(b, 0).second, 82.5f, 1e-3f);
    EXPECT_NEAR(Span(c, 0).second, 147.5f, 1e-3f);
    // The row's left edge is at -160 and the padding moves the first child to -150. The next one
    // starts after a's 50 and one spacing of 10, at -90.
    EXPECT_NEAR(Span(a, 0).first, -150.f, 1e-3f);
    EXPECT_NEAR(Span(b, 0).first, -90.f, 1e-3f);
    EXPECT_NEAR(Span(a, 1).second, 40.f, 1e-3f);  // height minus padding
    // The preferred width ignores the row's actual 320: three children of 50, two gaps of 10 and
    // 20 of padding make 190.
    EXPECT_NEAR(group->preferredWidth(), 190.f, 1e-3f);

    // Ignored and inactive children are left out.
    la->set_ignoreLayout(true);
    // That leaves b alone. It moves to the padded left edge, no gap is counted any more, and as
    // the sole flexible child it takes all of 320 - 20 = 300, whatever its weight.
    c->gameObject()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_NEAR(Span(b, 0).first, -150.f, 1e-3f);
    EXPECT_NEAR(Span(b, 0).second, 300.f, 1e-3f);
}

TEST_F(UiFixture, VerticalGroupWithContentSizeFitterGrowsWithItsRows) {
    RectTransform* list = Box("list", root, Vector2(0.f), Vector2(200.f, 10.f));
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->set_spacing(5.f);
    // Without height control the rows keep the 30 units set in their sizeDelta, and the group's
    // preferred height is summed from those.
    group->set_childControlHeight(false);
    group->set_childForceExpandHeight(false);
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) RectTransform::Create("row", list)->set_sizeDelta(Vector2(100.f, 30.f));
    Frames(1);  // canvases lay out every frame
    // Four rows and the three gaps between them make 135. The list started 10 high, so the height
    // can come only from the fitter.
    EXPECT_NEAR(list->rect().height, 4 * 30.f + 3 * 5.f, 1e-3f);
    RectTransform* last = list->transform()->GetChild(3)->gameObject()->GetComponent<RectTransform>();
    // Both sides are in the list's own space, so no conversion is needed: Span measures from the
    // parent, and rect() of that parent uses the same origin.
    EXPECT_NEAR(Span(last, 1).first, list->rect().yMin(), 1e-3f);  // rows fill down to the bottom
    RectTransform::Create("row", list)->set_sizeDelta(Vector2(100.f, 30.f));
    Frames(1);
    EXPECT_NEAR(list->rect().height, 5 * 30.f + 4 * 5.f, 1e-3f);
}

// The per-frame layout reuses what it gathered while the tree keeps its shape: every change of shape between
// frames must show in the next layout.
TEST_F(UiFixture, EachFrameLayoutFollowsTheTreeChangingShape) {
    // No spacing is set here, so each expected height below is the plain sum of the rows that take
    // part: 30 for each of the three rows and 20 for the moved one.
    RectTransform* list = Box("list", root, Vector2(0.f), Vector2(200.f, 10.f));
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->set_childControlHeight(false);
    group->set_childForceExpandHeight(false);
    list->gameObject()->AddComponent<ContentSizeFitter>()->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(RectTransform::Create("row", list));
        rows.back()->set_sizeDelta(Vector2(100.f, 30.f));
    }
    RectTransform* other = Box("other", root, Vector2(0.f), Vector2(10.f, 10.f));
    RectTransform* moved = RectTransform::Create("moved", other);
    moved->set_sizeDelta(Vector2(100.f, 20.f));
    Frames(1);
    EXPECT_NEAR(list->rect().height, 90.f, 1e-3f);
    // The steps build on each other, so their order matters. Here one of three rows drops out: 90
    // - 30 = 60.
    rows[1]->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_NEAR(list->rect().height, 60.f, 1e-3f) << "deactivated";
    rows[1]->gameObject()->SetActive(true);
    // Two changes land in the same frame: the row that comes back adds 30 and the newcomer adds
    // 20, so 60 becomes 110.
    moved->transform()->SetParent(list->transform(), false);
    Frames(1);
    EXPECT_NEAR(list->rect().height, 110.f, 1e-3f) << "reactivated and reparented";
    // A new sibling order leaves the height at 110, so the check looks at the position instead:
    // the top edge of the moved row must meet the top of the list.
    moved->transform()->SetAsFirstSibling();
    Frames(1);
    EXPECT_NEAR(Span(moved, 1).first + moved->rect().height, list->rect().yMax(), 1e-3f) << "moved to the top";
    Object::Destroy(rows[0]->gameObject());
    Frames(2);
    EXPECT_NEAR(list->rect().height, 80.f, 1e-3f) << "destroyed";
    // The hierarchy stays as it was; a component that appears on an existing row must be noticed
    // too. Of the 80 left after the destroyed row, 30 more go, leaving rows[1] and the moved row:
    // 30 + 20.
    rows[2]->gameObject()->AddComponent<LayoutElement>()->set_ignoreLayout(true);
    Frames(1);
    EXPECT_NEAR(list->rect().height, 50.f, 1e-3f) << "a layout element added";
}

TEST_F(UiFixture, GridPlacesCellsFromItsStartCorner) {
    RectTransform* grid = Box("grid", root, Vector2(0.f), Vector2(220.f, 220.f));
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->set_cellSize(Vector2(100.f, 50.f));
    g->set_spacing(Vector2(20.f, 10.f));
    g->set_constraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Two columns of 100 with a gap of 20 fill the 220 width exactly, so the placement leaves no
    // slack to align.
    g->set_constraintCount(2);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(RectTransform::Create("cell", grid));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    EXPECT_NEAR(Span(cells[1], 0).first, 10.f, 1e-3f);                        // second column: -110 + 120
    EXPECT_NEAR(Span(cells[2], 1).first, 110.f - 50.f - 10.f - 50.f, 1e-3f);  // second row
    // Three cells in two columns need two rows: 50 + 10 + 50 = 110, which is less than the 220 the
    // grid really has.
    EXPECT_NEAR(g->preferredHeight(), 110.f, 1e-3f);
    g->set_startCorner(GridLayoutGroup::Corner::UpperRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Filling from the right puts the first cell where the second one was, with its left edge at
    // 10.
    EXPECT_NEAR(Span(cells[0], 0).first, 10.f, 1e-3f);
}

TEST_F(UiFixture, TextPreferredSizeDrivesAFitter) {
    RectTransform* r = Box("label", root, Vector2(0.f), Vector2(10.f, 10.f));
    auto* text = r->gameObject()->AddComponent<SdfText>();
    text->set_fontSize(20.f);
    text->set_text("<b>Hello</b>\n<size=40>Hi</size>");
    auto* fitter = r->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The rebuild starts at the canvas root, not at the label, so the pass has to reach a fitter
    // further down the tree.
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    // Default metrics: 0.5 em per glyph, 1.2 em lines.
    EXPECT_NEAR(r->rect().width, 50.f, 1e-3f);  // "Hello" 5 x 10 vs "Hi" 2 x 20
    // Each line is as tall as its own font size asks: 24 for the first and 48 for the second, 72
    // in all. The tags themselves take no room.
    EXPECT_NEAR(r->rect().height, 20.f * 1.2f + 40.f * 1.2f, 1e-3f);
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(r), 50.f, 1e-3f);
}
