/*
 * Checks three things that feed or move interface elements: the rich text parser, tweens on
 * graphics, rectangles and text, and a drag listener that turns pointer movement into virtual
 * axes. The parser tests work on plain strings and need no runtime. The tween tests run frames of
 * a fixed length and compare values with the elapsed share of each duration. The drag test sends
 * pointer events through the listener to a small stick component, which writes the axes that the
 * test then reads.
 */
#include "UiFixture.h"

#include "engine/input/VirtualInput.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VirtualInputDragListener.h"

using namespace uitest;

TEST(RichText, TagsBecomeStyledRuns) {
    auto r = RichTextParser::Parse("<b>Hi</b> <color=#FF000080>red <i>it</i></color>", true,
                                   RichTextParser::Dialect::Basic, 14.f);
    EXPECT_EQ(r.plainText, "Hi red it");
    // The runs are "Hi", the space, "red " and "it". The inner italic tag splits the coloured
    // text, and its run keeps the colour. The count is asserted because the lines below index into
    // the list.
    ASSERT_EQ(r.runs.size(), 4u);
    EXPECT_TRUE(r.runs[0].bold);
    EXPECT_FALSE(r.runs[1].bold);
    ASSERT_TRUE(r.runs[2].color.has_value());
    EXPECT_NEAR(r.runs[2].color->a, 128.f / 255.f, 1e-5f);
    EXPECT_TRUE(r.runs[3].italic);
    EXPECT_TRUE(r.runs[3].color.has_value());

    // Tags that cannot be applied stay in the text as typed: one the dialect lacks, a bad colour
    // value, a closing tag with no opener, a lone angle bracket. An opening tag that is never
    // closed still counts as a tag and disappears.
    struct Case {
        const char* in;
        RichTextParser::Dialect d;
        const char* plain;
    } cases[] = {
        {"<u>x</u>", RichTextParser::Dialect::Basic, "<u>x</u>"},  // not a plain-text tag
        {"<u>x</u>", RichTextParser::Dialect::Sdf, "x"},
        {"a<br>b", RichTextParser::Dialect::Sdf, "a\nb"},
        {"<color=nope>x</color>", RichTextParser::Dialect::Basic, "<color=nope>x</color>"},
        {"x</b>", RichTextParser::Dialect::Basic, "x</b>"},
        {"<noparse><b></noparse>", RichTextParser::Dialect::Sdf, "<b>"},
        {"<uppercase>ok</uppercase>", RichTextParser::Dialect::Sdf, "OK"},
        {"a < b", RichTextParser::Dialect::Basic, "a < b"},
        {"<b>x", RichTextParser::Dialect::Basic, "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichTextParser::Parse(c.in, true, c.d, 14.f).plainText, c.plain) << c.in;
    // With the flag off nothing is parsed, even though the tag is valid in this dialect.
    EXPECT_EQ(RichTextParser::Parse("<b>x</b>", false, RichTextParser::Dialect::Sdf, 14.f).plainText, "<b>x</b>");
    auto sized =
        RichTextParser::Parse("<size=150%>a</size><size=+4>b</size>", true, RichTextParser::Dialect::Sdf, 20.f);
    EXPECT_EQ(sized.runs[0].size.value(), 30.f);
    // The second size is relative to the base of 20 again, not to the 30 of the run before it,
    // since that tag has been closed.
    EXPECT_EQ(sized.runs[1].size.value(), 24.f);
}

TEST_F(UiFixture, UiTweensAnimateGraphicsRectsAndText) {
    Image* img = ImageBox("img", root, Vector2(0.f), Vector2(100.f, 100.f));
    // Linear easing keeps each value in proportion to time, so the figures below can be worked by
    // hand.
    DOFade(img, 0.f, 1.f)->SetEase(Ease::Linear);
    DOAnchorPos(img->rectTransform(), Vector2(100.f, 0.f), 0.5f)->SetEase(Ease::Linear);
    auto* label = Box("label", root, Vector2(0.f), Vector2(100.f, 30.f))->gameObject()->AddComponent<Text>();
    label->set_text("Go");
    DOText(label, "Go go go", 0.6f)->SetEase(Ease::Linear);
    Frames(18, 1.f / 60.f);  // 0.3 s
    EXPECT_NEAR(img->color().a, 0.7f, 1e-3f);
    // 0.3 s of a 0.5 s move is 60 percent of 100.
    EXPECT_NEAR(img->rectTransform()->anchoredPosition().x, 60.f, 1e-3f);
    EXPECT_EQ(label->text(), "Go go");  // half way from 2 to 8 characters
    // The move is still running at this point, yet one tween is counted: it belongs to the
    // RectTransform, not to the image.
    EXPECT_EQ(DOTween::Complete(img), 1);
    EXPECT_EQ(img->color().a, 0.f);
    // This brings the total to 0.8 s, past the end of both the 0.5 s move and the 0.6 s text.
    Frames(30);
    EXPECT_EQ(label->text(), "Go go go");
    EXPECT_EQ(DOTween::Kill(img->rectTransform()), 0);  // finished already

    auto* group = root->gameObject()->AddComponent<CanvasGroup>();
    DOFade(group, 0.2f, 0.1f);
    Frames(10);
    EXPECT_NEAR(group->alpha(), 0.2f, 1e-5f);
    EXPECT_NEAR(img->drawColor().a, 0.f, 1e-5f);

    LogCapture log;
    // The cast picks the overload, since a bare null could stand for a graphic or a canvas group.
    // The call still returns something that can be queried; it is simply not active.
    auto dead = DOFade(static_cast<Graphic*>(nullptr), 1.f, 1.f);
    EXPECT_FALSE(dead->IsActive());
    EXPECT_TRUE(log.Contains(LogType::Error, "DOFade"));
}

namespace {

// A minimal on-screen stick: drag distance in its rectangle, over a 50-unit radius, on the axes.
struct TestStick : MonoBehaviour, IVirtualInputDraggable {
    VirtualInput::AxisInput x{"Horizontal"}, y{"Vertical"};
    Vector2 start{0.f};
    TestStick() = default;
    // Copies no state: the axes and the start point take their default initialisers, so a copy has
    // axis inputs of its own.
    TestStick(const TestStick&) : MonoBehaviour() {}
    void OnEnable() override {
        x.StartTracking();
        y.StartTracking();
    }
    void OnDisable() override {
        x.StopTracking();
        y.StopTracking();
    }
    void OnPointerDown(PointerEventData& e) override { start = e.position; }
    void OnDrag(PointerEventData& e) override {
        // The distance counts from where the press began, not from the last event, so repeated
        // drags do not add up. A drag of 5 gives 0.1; one of 100 gives 2 and is clamped to 1.
        Vector2 d = (e.position - start) / 50.f;
        x.set_value(std::clamp(d.x, -1.f, 1.f));
        y.set_value(std::clamp(d.y, -1.f, 1.f));
    }
    // Returns the stick to rest; otherwise the axes would keep the last dragged value after the
    // finger lifts.
    void OnPointerUp(PointerEventData&) override {
        x.set_value(0.f);
        y.set_value(0.f);
    }
};

}  // namespace

TEST_F(UiFixture, DragListenerDrivesVirtualAxesFromTheFirstPixel) {
    Image* pad = ImageBox("pad", root, Vector2(-300.f, -100.f), Vector2(200.f, 200.f));
    auto* stick = pad->gameObject()->AddComponent<TestStick>();
    auto* listener = pad->gameObject()->AddComponent<VirtualInputDragListener>();
    listener->set_Listener(stick);
    Vector2 c = UiTestDriver::CenterOf(pad);
    UiTestDriver::Down(c, 4);
    UiTestDriver::Move(c + Vector2(5.f, 0.f), 4);  // below the drag threshold, still a drag here
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.1f);
    UiTestDriver::Move(c + Vector2(100.f, -25.f), 4);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 1.f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), -0.5f);
    UiTestDriver::Up(c + Vector2(100.f, -25.f), 4);
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.f);

    LogCapture log;
    // Image does not implement IVirtualInputDraggable, so it is refused with an error. The
    // listener is then left empty rather than keeping the stick it had.
    listener->set_Listener(pad);  // an image takes no drags
    EXPECT_EQ(listener->Listener(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "VirtualInputDragListener"));
}
