/*
 * Exercises buttons, toggles, sliders and input fields through simulated taps, drags and keys, and
 * checks both the state they end in and the events they raise. Listeners append to local counters
 * and lists, which are cleared between phases so that each check sees the events of its own step.
 * Each test carries its widget from one phase to the next, so the order of steps matters. Frames
 * are run where a fade, the start of a toggle group or input from the device layer has to take
 * effect.
 */
#include "UiFixture.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>
#include <vector>

using namespace uitest;

namespace {

// The listener holds a copy of the pointer, so the caller's counter must live as long as the
// button can be clicked.
Button* MakeButton(RectTransform* parent, Vector2 pos, int* clicks) {
    Image* img = UiFixture::ImageBox("button", parent, pos, Vector2(100.f, 40.f));
    auto* b = img->gameObject()->AddComponent<Button>();
    b->onClick.Add([clicks] { ++*clicks; });
    return b;
}

}  // namespace

TEST_F(UiFixture, ButtonClicksOnlyWhenInteractableAndNotDraggedOff) {
    int clicks = 0;
    Button* b = MakeButton(root, Vector2(0.f), &clicks);
    UiTestDriver::Tap(b);
    EXPECT_EQ(clicks, 1);

    // Released somewhere else: no click.
    UiTestDriver::Down(Screen(Vector2(0.f)));
    // The button reaches 50 to either side of its centre, so 300 to the right is well outside it.
    UiTestDriver::Up(Screen(Vector2(300.f, 0.f)));
    EXPECT_EQ(clicks, 1);

    b->set_interactable(false);
    UiTestDriver::Tap(b);
    EXPECT_EQ(clicks, 1);
    b->set_interactable(true);

    auto* group = root->gameObject()->AddComponent<CanvasGroup>();
    // The group sits on the canvas root, above the button, whose own flag stays on: an ancestor is
    // enough to block the click.
    group->set_interactable(false);
    UiTestDriver::Tap(b);
    EXPECT_EQ(clicks, 1);
    group->set_interactable(true);
    UiTestDriver::Tap(b);
    EXPECT_EQ(clicks, 2);

    // A throwing listener is logged; the others still run.
    LogCapture log;
    b->onClick.Add([] { throw std::runtime_error("listener fault"); });
    // The exception must not leave the tap, or the test would end here; its message ends up in the
    // log.
    UiTestDriver::Tap(b);
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(log.Contains("listener fault"));
}

TEST_F(UiFixture, ButtonColourTintFollowsPressAndFadesInRealTime) {
    int clicks = 0;
    Button* b = MakeButton(root, Vector2(0.f), &clicks);
    ColorBlock cb;
    cb.pressedColor = Color(0.5f, 0.5f, 0.5f, 1.f);
    cb.fadeDuration = 0.2f;
    b->set_colors(cb);
    Graphic* g = b->targetGraphic();
    // If this fails the test returns at once, which is why it stands before the time scale is
    // changed: the line that restores the scale would be skipped.
    ASSERT_NE(g, nullptr);
    Time::set_timeScale(0.f);  // tints run on real time, so a paused game still animates them
    UiTestDriver::Down(UiTestDriver::CenterOf(b));
    EXPECT_TRUE(b->IsPressed());
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
    Frames(6, 0.0166667f);  // half the fade
    // Six frames are 0.1 s of a 0.2 s fade from 1 to 0.5, so about 0.75; the tolerance is wide
    // because this is read mid-fade.
    EXPECT_NEAR(g->crossFadeColor().r, 0.75f, 0.02f);
    Frames(12, 0.0166667f);
    EXPECT_NEAR(g->crossFadeColor().r, 0.5f, 1e-4f);
    EXPECT_EQ(g->color(), Color::white());  // the tint is separate from the colour
    UiTestDriver::Up(UiTestDriver::CenterOf(b));
    EXPECT_FALSE(b->IsPressed());
    // The button goes from released to disabled, and 20 frames, about 0.33 s, outlast the fade. cb
    // did not set the disabled colour, so its default is what is compared.
    b->set_interactable(false);
    Frames(20, 0.0166667f);
    EXPECT_NEAR(g->crossFadeColor().a, cb.disabledColor.a, 1e-4f);
    // The scale is set through a static call, not on the widget, so it is put back for whatever
    // runs next.
    Time::set_timeScale(1.f);
}

TEST_F(UiFixture, TogglesAndExclusiveGroups) {
    auto* groupGo = Box("group", root, Vector2(0.f), Vector2(400.f, 100.f))->gameObject();
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        Image* img = ImageBox("toggle", groupGo->GetComponent<RectTransform>(), Vector2(-120.f + 120.f * i, 0.f),
                              Vector2(100.f, 50.f));
        auto* t = img->gameObject()->AddComponent<Toggle>();
        Image* check = ImageBox("check", img->rectTransform(), Vector2(0.f), Vector2(20.f, 20.f));
        // The check covers the middle of the toggle. Without raycasts it lets a press there land
        // on the toggle's own image.
        check->set_raycastTarget(false);
        t->set_graphic(check);
        t->set_group(group);
        // The index is captured by value, as each toggle needs its own; the list is shared by
        // reference. An entry such as "2+" means toggle 2 went on.
        t->onValueChanged.Add([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Frames(1);  // the group turns its first toggle on at start
    EXPECT_TRUE(toggles[0]->isOn());
    // Drops whatever was reported during start-up, so the list below holds the tap alone.
    events.clear();

    UiTestDriver::Tap(toggles[2]);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // One tap raises two events, and the old toggle reports going off before the new one reports
    // going on.
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);

    UiTestDriver::Tap(toggles[2]);  // the one that is on cannot switch itself off
    EXPECT_TRUE(toggles[2]->isOn());
    // This lifts the rule that one toggle must stay on, so the same tap now turns the last one
    // off.
    group->set_allowSwitchOff(true);
    UiTestDriver::Tap(toggles[2]);
    EXPECT_FALSE(group->AnyTogglesOn());

    events.clear();
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(events.empty());
    // Gives the check marks 0.2 s to fade. They show their state through the cross-fade alpha: 1
    // when on, 0 when off.
    Frames(12);
    EXPECT_NEAR(toggles[1]->graphic()->crossFadeColor().a, 1.f, 1e-4f);
    EXPECT_NEAR(toggles[0]->graphic()->crossFadeColor().a, 0.f, 1e-4f);
}

TEST_F(UiFixture, SliderFollowsTheFingerAndReportsValues) {
    // A 200-wide slider with a fill area and a handle area spanning it.
    RectTransform* sr = Box("slider", root, Vector2(0.f), Vector2(200.f, 20.f));
    sr->gameObject()->AddComponent<Image>();
    auto* slider = sr->gameObject()->AddComponent<Slider>();
    RectTransform* fillArea = RectTransform::Create("fill area", sr);
    fillArea->set_anchorMin(Vector2(0.f));
    fillArea->set_anchorMax(Vector2(1.f));
    fillArea->set_sizeDelta(Vector2(0.f));
    RectTransform* fill = RectTransform::Create("fill", fillArea);
    // With a sizeDelta of 0 the fill is exactly as large as its anchors say, and the slider moves
    // those anchors to show the value.
    fill->set_sizeDelta(Vector2(0.f));
    RectTransform* handleArea = RectTransform::Create("handle area", sr);
    handleArea->set_anchorMin(Vector2(0.f));
    handleArea->set_anchorMax(Vector2(1.f));
    handleArea->set_sizeDelta(Vector2(0.f));
    RectTransform* handle = Box("handle", handleArea, Vector2(0.f), Vector2(20.f, 20.f));
    handle->gameObject()->AddComponent<Image>();
    slider->set_fillRect(fill);
    slider->set_handleRect(handle);
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });

    // The slider spans 400 to 600 on the screen and the press is at 460, so 60 / 200 = 0.3. The
    // value jumps there on the press itself, before any move.
    UiTestDriver::Down(Screen(Vector2(-40.f, 0.f)));  // 30 % along
    EXPECT_NEAR(slider->value(), 0.3f, 1e-5f);
    EXPECT_NEAR(fill->anchorMax().x, 0.3f, 1e-5f);
    EXPECT_NEAR(handle->anchorMin().x, 0.3f, 1e-5f);
    UiTestDriver::Move(Screen(Vector2(300.f, 0.f)));  // past the end: clamped
    UiTestDriver::Up(Screen(Vector2(300.f, 0.f)));
    EXPECT_EQ(slider->value(), 1.f);
    // The press reported 0.3 and the move reported 1. The release at the same point changes
    // nothing and so reports nothing.
    ASSERT_EQ(values.size(), 2u);

    slider->set_minValue(0.f);
    slider->set_maxValue(10.f);
    slider->set_wholeNumbers(true);
    slider->set_value(3.4f);
    // 3.4 is rounded to a whole number as it is set.
    EXPECT_EQ(slider->value(), 3.f);
    values.clear();
    slider->SetValueWithoutNotify(7.f);
    EXPECT_TRUE(values.empty());
    // The silent setter still changes the value: 7 in a range of 0 to 10 is 0.7.
    EXPECT_NEAR(slider->normalizedValue(), 0.7f, 1e-5f);

    // Grabbing the handle off-centre keeps the grab offset: no jump.
    Vector2 handleCentre = UiTestDriver::CenterOf(handle);
    // The handle is 20 wide, so 5 off its centre is still on it.
    UiTestDriver::Down(handleCentre + Vector2(5.f, 0.f));
    EXPECT_EQ(slider->value(), 7.f);
    UiTestDriver::Up(handleCentre + Vector2(5.f, 0.f));

    slider->set_direction(Slider::Direction::RightToLeft);
    UiTestDriver::Tap(Screen(Vector2(-60.f, 0.f)));  // 20 % from the left = 80 % of a reversed slider
    EXPECT_EQ(slider->value(), 8.f);
}

TEST_F(UiFixture, InputFieldTypingLimitsAndEndEdit) {
    Image* box = ImageBox("field", root, Vector2(0.f), Vector2(300.f, 40.f));
    auto* field = box->gameObject()->AddComponent<InputField>();
    Text* label =
        Box("label", box->rectTransform(), Vector2(0.f), Vector2(280.f, 30.f))->gameObject()->AddComponent<Text>();
    // Neither text takes raycasts, so presses on the field land on its box.
    label->set_raycastTarget(false);
    Text* hint =
        Box("hint", box->rectTransform(), Vector2(0.f), Vector2(280.f, 30.f))->gameObject()->AddComponent<Text>();
    hint->set_raycastTarget(false);
    field->set_textComponent(label);
    field->set_placeholder(hint);
    std::vector<std::string> changes, ends;
    field->onValueChanged.Add([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.Add([&](const std::string& s) { ends.push_back(s); });
    field->set_characterLimit(5);
    EXPECT_TRUE(hint->enabled());

    ASSERT_TRUE(UiTestDriver::TypeInto(field, "héllo world"));
    EXPECT_TRUE(field->isFocused());
    // The limit counts characters, not bytes: the accented letter takes two bytes in UTF-8, so
    // this text is six bytes long.
    EXPECT_EQ(field->text(), "héllo");  // five code points
    EXPECT_EQ(label->text(), "héllo");
    EXPECT_FALSE(hint->enabled());
    // There is one event for each accepted character; the six refused ones report nothing.
    EXPECT_EQ(changes.size(), 5u);
    UiTestDriver::PressKey(KeyCode::Backspace);
    UiTestDriver::PressKey(KeyCode::LeftArrow);
    UiTestDriver::Type("X");
    // Backspace removes the "o" and leaves the caret at 4, the arrow moves it to 3, and the X goes
    // in there, which puts the caret back at 4.
    EXPECT_EQ(field->text(), "hélXl");
    EXPECT_EQ(field->caretPosition(), 4);
    UiTestDriver::PressKey(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"hélXl"});

    changes.clear();
    field->SetTextWithoutNotify("abc");
    EXPECT_TRUE(changes.empty());
    // The listeners are skipped, but the visible label must still follow.
    EXPECT_EQ(label->text(), "abc");
    field->set_text("abcdefgh");
    // Text set from code is cut to the limit too, and counts as a single change.
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_EQ(changes.size(), 1u);

    // Escape restores the text it had when focused; a tap elsewhere ends the edit as it is.
    UiTestDriver::TypeInto(field, "\b\b");
    UiTestDriver::PressKey(KeyCode::Escape);
    EXPECT_EQ(field->text(), "abcde");
    UiTestDriver::TypeInto(field, "\b");
    UiTestDriver::Tap(Screen(Vector2(0.f, 200.f)));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.back(), "abcd");
    // Three edits have ended: one by Return, one by Escape and one by the tap outside. Cancelling
    // is reported as an end as well.
    EXPECT_EQ(ends.size(), 3u);

    field->set_contentType(InputField::ContentType::IntegerNumber);
    field->set_text("");
    UiTestDriver::TypeInto(field, "-1a2-3");
    // The letter is dropped, and a minus sign is accepted just at the start, so the second one is
    // dropped too.
    EXPECT_EQ(field->text(), "-123");

    // Through the device layer: typed characters and key presses of a frame.
    field->set_contentType(InputField::ContentType::Standard);
    field->set_text("");
    UiTestDriver::Tap(field);
    // Text and Return are queued for the same frame. The characters must be handled before the
    // key, or the edit would end without them.
    Input::InjectText("ok");
    Input::InjectKey(KeyCode::Return, true);
    Frames(1);
    EXPECT_EQ(ends.back(), "ok");
}
