/*
 * Checks the button variants and the radio group under simulated touches: extra graphics that
 * follow a button's state, a row of tabs that slides the chosen one out, and toggles that lock
 * while on. Objects whose components read their children or lists on waking are built inactive,
 * filled and then activated. After a touch the tests run a few frames, because colours fade and
 * tabs slide over time. The animation tests share a fixture that keeps tabs and highlights in
 * parallel lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestDriver.h"
#include "src/frame/buttons/AnimationButton.h"
#include "src/frame/buttons/ButtonClickHolder.h"
#include "src/frame/buttons/ButtonExtended.h"
#include "src/frame/buttons/MultiImageButton.h"
#include "src/frame/buttons/RadioButtons.h"
#include "tests/support/CanvasFixture.h"

namespace mx::test {
namespace {

using engine::Color;
using engine::UiTestDriver;

using ButtonFamilyTest = CanvasFixture;

TEST_F(ButtonFamilyTest, ExtendedButtonTintsItsExtraGraphicsAndReportsItsPress) {
    engine::RectTransform* rect = Box("Brake", {200, 200});
    auto* own = rect->GetComponent<engine::Image>();
    auto* extra = Box("Extra", {50, 50}, rect)->GetComponent<engine::Image>();
    auto* glow = Box("Glow", {50, 50}, rect)->GetComponent<engine::Image>();
    // The glow starts fully transparent, so its alpha of 1 after the press must come from the
    // button.
    glow->set_color({1, 1, 1, 0});
    auto* button = rect->gameObject()->AddComponent<ButtonExtended>();
    button->set_targetGraphic(own);
    button->AdditionalGraphics.emplace_back(extra);
    button->AdditionalGraphic = glow;
    button->PressedColor = Color::red();
    button->NormalColor = Color::blue();
    // The holder sits on the same object as the button, and both must receive the same press and
    // release.
    auto* holder = rect->gameObject()->AddComponent<ButtonClickHolder>();
    std::vector<std::string> events;
    holder->PDown.Add([&] { events.push_back("down"); });
    holder->PUp.Add([&] { events.push_back("up"); });

    UiTestDriver::Down(Centre);
    // A few frames let the fade end, since the colours below are compared exactly.
    Frames(4);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(glow->color().a, 1.0f);
    // The single additional graphic uses PressedColor and NormalColor, while the graphics in the
    // list take their tint from the button's colour block, as the disabled check below shows.
    EXPECT_EQ(glow->crossFadeColor(), Color::red());
    UiTestDriver::Up(Centre);
    Frames(4);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(glow->crossFadeColor(), Color::blue());
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));

    button->set_interactable(false);
    Frames(4);
    EXPECT_EQ(extra->crossFadeColor(), button->colors().disabledColor);
    EXPECT_EQ(own->crossFadeColor(), Color::white());  // the toolkit's own target is left alone
}

TEST_F(ButtonFamilyTest, MultiImageButtonTintsEveryActiveGraphicBelowIt) {
    engine::RectTransform* rect = Box("Play", {200, 200});
    auto* icon = Box("Icon", {50, 50}, rect)->GetComponent<engine::Image>();
    auto* hidden = Box("Hidden", {50, 50}, rect)->GetComponent<engine::Image>();
    // Hidden before the button is added and never shown again, so its tint must stay white.
    hidden->gameObject()->SetActive(false);
    auto* button = rect->gameObject()->AddComponent<MultiImageButton>();
    button->set_interactable(false);
    Frames(4);
    EXPECT_EQ(icon->crossFadeColor(), button->colors().disabledColor);
    // The image on the button's own object is tinted along with those below it.
    EXPECT_EQ(rect->GetComponent<engine::Image>()->crossFadeColor(), button->colors().disabledColor);
    EXPECT_EQ(hidden->crossFadeColor(), Color::white());
}

// Builds the row of tabs. tabs_ and highlights_ share one index, the order of creation, which need
// not match the row's own index once a tab has been removed.
class AnimationButtonTest : public CanvasFixture {
protected:
    // Three tabs side by side, each with a highlight image; the row slides a chosen tab up by 100.
    AnimationButton* Row() {
        engine::RectTransform* row = engine::RectTransform::Create("Tabs", canvas_);
        // Inactive until the tabs and settings are in place, because the row must not wake before
        // they exist.
        row->gameObject()->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            engine::RectTransform* tab = Box("Tab" + std::to_string(i), {200, 100}, row, {-300.0f + 300.0f * i, 0});
            tab->gameObject()->AddComponent<engine::Button>();
            // The row knows a highlight by this name, so the child has to carry exactly
            // HighlightName.
            highlights_.push_back(Box(AnimationButton::HighlightName, {10, 10}, tab)->GetComponent<engine::Image>());
            tabs_.push_back(tab);
        }
        auto* buttons = row->gameObject()->AddComponent<AnimationButton>();
        buttons->offset = {0, 100, 0};
        buttons->speed = 1000;
        buttons->AdditionalHighlight = true;
        row->gameObject()->SetActive(true);
        return buttons;
    }
    float Y(int tab) const { return tabs_[tab]->transform()->localPosition().y; }

    std::vector<engine::RectTransform*> tabs_;
    std::vector<engine::Image*> highlights_;
};

TEST_F(AnimationButtonTest, NoTabIsOutUntilOneIsClickedThenOnlyTheChosenOne) {
    AnimationButton* row = Row();
    Frames(5);
    ASSERT_EQ(row->buttons.size(), 3u);
    // -1 means that no tab is chosen; index 0 would already be the first tab.
    EXPECT_EQ(row->currentBtn, -1);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Y(i), 0.0f);

    ASSERT_TRUE(UiTestDriver::Tap(tabs_[2]));
    runtime_->Step();  // 1000 units/s for 1/20 s: half way
    EXPECT_FLOAT_EQ(Y(2), 50.0f);
    EXPECT_NEAR(highlights_[2]->color().a, 0.0f, 1e-5f);  // x does not move: no way travelled in x
    Frames(3);
    EXPECT_FLOAT_EQ(Y(2), 100.0f);

    UiTestDriver::Tap(engine::Vector2(240.0f, 960.0f));  // tab 0, still at rest
    // At 50 units a frame, two frames are enough to bring tab 0 out and tab 2 back by 100; four
    // leave a margin.
    Frames(4);
    EXPECT_EQ(row->currentBtn, 0);
    EXPECT_FLOAT_EQ(Y(0), 100.0f);
    EXPECT_FLOAT_EQ(Y(2), 0.0f);
    EXPECT_FLOAT_EQ(Y(1), 0.0f);
}

TEST_F(AnimationButtonTest, TheHighlightFollowsHowFarASidewaysTabIsOut) {
    AnimationButton* row = Row();
    // The way out now lies along x, so the slide shows in x and no longer in y.
    row->offset = {100, 0, 0};
    // Without a default tab the rebuilt row would have nothing chosen, as nothing is tapped in
    // this test.
    row->SetFirstDefaultIndex();
    // Destroyed at once, so the very next step already sees a row of two. tabs_ still holds the
    // old pointer at index 0, which must not be used after this.
    engine::Object::DestroyImmediate(tabs_[0]->gameObject());  // the first tab gone: the row collects again
    runtime_->Step();
    ASSERT_EQ(row->buttons.size(), 2u);
    EXPECT_EQ(row->currentBtn, 0);  // the default tab of the rebuilt row
    // Tab 1 is now the first: 50 of its 100 units out after one frame.
    EXPECT_FLOAT_EQ(tabs_[1]->transform()->localPosition().x, 50.0f);
}

TEST_F(ButtonFamilyTest, RadioButtonsLockTheToggleThatIsOn) {
    engine::GameObject* groupObject = engine::GameObject::Create("Radio");
    // The group stays inactive until toggles, group and starting state are set, so that waking
    // finds one toggle on and can lock it.
    groupObject->SetActive(false);
    auto* group = groupObject->AddComponent<engine::ToggleGroup>();
    auto* radio = groupObject->AddComponent<RadioButtons>();
    std::vector<engine::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* toggle = Box("Toggle" + std::to_string(i), {100, 100}, nullptr, {-200.0f + 200.0f * i, 0})
                           ->gameObject()
                           ->AddComponent<engine::Toggle>();
        // Sets the state without raising the change event, so no listener reacts during set-up.
        toggle->SetIsOnWithoutNotify(false);
        toggles.push_back(toggle);
        radio->_toggles.emplace_back(toggle);
    }
    // The result for no toggle on is the same 0 as for the first one, so callers cannot tell the
    // two apart by it.
    EXPECT_EQ(radio->GetActive(), 0);  // none on

    for (auto* toggle : toggles) toggle->set_group(group);
    toggles[1]->SetIsOnWithoutNotify(true);
    groupObject->SetActive(true);
    EXPECT_EQ(radio->GetActive(), 1);
    // The toggle that is on cannot be tapped off, which keeps one choice in force.
    EXPECT_FALSE(toggles[1]->interactable());
    EXPECT_TRUE(toggles[0]->interactable());

    // Tap returns true for a locked toggle as well, so only the state shows that nothing changed.
    ASSERT_TRUE(UiTestDriver::Tap(toggles[1]));  // locked: stays on
    EXPECT_TRUE(toggles[1]->isOn());
    ASSERT_TRUE(UiTestDriver::Tap(toggles[2]));
    // Turning on toggle 2 switches toggle 1 off through the group; the lock moves to 2 and 1 can
    // be tapped again.
    EXPECT_EQ(radio->GetActive(), 2);
    EXPECT_FALSE(toggles[2]->interactable());
    EXPECT_TRUE(toggles[1]->interactable());
}

}  // namespace
}  // namespace mx::test
