/*
 * Drives the level slider, the on/off switch and the value bar with simulated touches and direct
 * calls, and checks stored preferences, reported events and drawn widths. The helpers build each
 * control on an inactive object and activate it once its fields are set, because it takes its
 * starting value from the preferences at that point. Touch positions are in screen units on the
 * 1080 x 1920 screen, with the controls at its centre. Easing is observed by running the engine
 * for a set time after the input.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/UiTestDriver.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/settings/SliderLevelWrapper.h"
#include "src/frame/settings/SliderSwitchWrapper.h"
#include "src/frame/settings/SliderWithValue.h"
#include "tests/src/frame_settings/SettingsFixture.h"

namespace mx::test {
namespace {

using engine::UiTestDriver;

class SliderControlsTest : public SettingsFixture {
protected:
    // A 600-unit level slider at the screen centre with `labels` labels, storing under "Level".
    SliderLevelWrapper* LevelSlider(int labels) {
        engine::RectTransform* rect = Box("Level", {600, 80});
        rect->gameObject()->SetActive(false);
        engine::RectTransform* area = Box("FillArea", {600, 80}, rect);
        // The fill starts with no width. The slider widens it towards its share of the 600-unit
        // area, so a value of 0.5 ends at 300.
        engine::RectTransform* fill = Box("Fill", {0, 80}, area);
        auto* slider = rect->gameObject()->AddComponent<SliderLevelWrapper>();
        slider->PrefsID = "Level";
        slider->_filledRectTransform = fill;
        for (int i = 0; i < labels; ++i) {
            slider->Texts.emplace_back(engine::GameObject::Create("Label")->AddComponent<engine::SdfText>());
        }
        rect->gameObject()->SetActive(true);
        fill_ = fill;
        return slider;
    }
    // The screen point at share x of the slider's width.
    static engine::Vector2 At(float x) { return {540.0f - 300.0f + 600.0f * x, 960.0f}; }

    // A switch at the screen centre storing under "Switch".
    SliderSwitchWrapper* Switch(bool startOn) {
        // The starting side is taken from the store, so it has to be written before the switch is
        // activated.
        engine::storage::PlayerPrefs::SetInt("Switch", startOn ? 1 : 0);
        engine::RectTransform* rect = Box("Switch", {200, 100});
        rect->gameObject()->SetActive(false);
        auto* toggle = rect->gameObject()->AddComponent<SliderSwitchWrapper>();
        toggle->PrefsID = "Switch";
        one_ = Box("One", {60, 60}, rect);
        one_->set_anchoredPosition({300, 0});  // beside the switch, so a press on the switch misses it
        one_->gameObject()->AddComponent<engine::Button>();
        toggle->OneImage = one_->transform();
        rect->gameObject()->SetActive(true);
        // Added after activation, so a change raised while the switch becomes active is not
        // recorded in changes_.
        toggle->onValueChanged.Add([this](bool on) { changes_.push_back(on); });
        return toggle;
    }

    engine::RectTransform* fill_ = nullptr;
    engine::RectTransform* one_ = nullptr;
    std::vector<bool> changes_;
};

TEST_F(SliderControlsTest, APressAtThirtyPercentStoresTheValueSelectsTheMiddleLevelAndReportsOnlyAtRelease) {
    SliderLevelWrapper* slider = LevelSlider(3);
    std::vector<int> levels;
    slider->OnValueChanged.Add([&levels](int level) { levels.push_back(level); });

    UiTestDriver::Down(At(0.3f));
    EXPECT_NEAR(engine::storage::PlayerPrefs::GetFloat("Level"), 0.3f, 1e-4f);
    // Three labels give levels 0 to 2, so 0.3 x 2 = 0.6 rounds to level 1. The store still holds
    // the raw 0.3 while the finger is down.
    EXPECT_EQ(slider->selected(), 1);
    EXPECT_TRUE(levels.empty());
    UiTestDriver::Up(At(0.3f));
    EXPECT_EQ(levels, std::vector<int>{1});
    EXPECT_EQ(slider->Texts[1].Get()->color(), slider->SelectedColor);
    EXPECT_EQ(slider->Texts[0].Get()->color(), slider->UsualColor);

    runtime_->RunFor(1.0f);
    // After the release the fill eases to the chosen level and not to the finger: level 1 of 2 is
    // half of 600.
    EXPECT_FLOAT_EQ(fill_->sizeDelta().x, 300.0f);
}

TEST_F(SliderControlsTest, LevelsRoundHalvesToEvenAndASingleLabelHasOneLevel) {
    struct Case {
        int labels;
        float value;
        int level;
    };
    // The level is the value times one less than the label count, rounded: 0.25 x 2 = 0.5 goes to
    // 0, while 0.75 x 2 = 1.5 and 0.375 x 4 = 1.5 both go to 2. With one label or none the result
    // is level 0.
    for (const Case c : {Case{3, 0.25f, 0}, Case{3, 0.75f, 2}, Case{3, 0.76f, 2}, Case{5, 0.375f, 2}, Case{1, 0.8f, 0},
                         Case{0, 0.5f, 0}}) {
        SCOPED_TRACE(std::to_string(c.labels) + " labels at " + std::to_string(c.value));
        SliderLevelWrapper* slider = LevelSlider(c.labels);
        slider->set_normalized_value(c.value);
        EXPECT_EQ(slider->selected(), c.level);
    }
    SliderLevelWrapper* single = LevelSlider(1);
    // One label leaves no steps to divide by, so a level of 3 must still give a share of 0 and not
    // an infinite or undefined one.
    single->SetValue(3);
    EXPECT_FLOAT_EQ(single->normalized_value(), 0.0f);
    runtime_->RunFor(0.5f);
    EXPECT_FLOAT_EQ(fill_->sizeDelta().x, 0.0f);
}

TEST_F(SliderControlsTest, AStoredValueWinsOverTheDefaultLevel) {
    engine::storage::PlayerPrefs::DeleteKey("Level");
    // Built by hand because the default level must be set before activation, which LevelSlider
    // performs itself. With nothing stored, level 2 of 0 to 2 gives a share of 1.
    engine::RectTransform* rect = Box("Level", {600, 80});
    rect->gameObject()->SetActive(false);
    auto* fresh = rect->gameObject()->AddComponent<SliderLevelWrapper>();
    fresh->PrefsID = "Level";
    for (int i = 0; i < 3; ++i)
        fresh->Texts.emplace_back(engine::GameObject::Create("L")->AddComponent<engine::SdfText>());
    fresh->DefaultValue = 2.0f;
    rect->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(fresh->normalized_value(), 1.0f);

    engine::storage::PlayerPrefs::SetFloat("Level", 0.5f);
    EXPECT_EQ(LevelSlider(3)->selected(), 1);
}

TEST_F(SliderControlsTest, ATapTogglesAtReleaseAndADragSetsTheSideAtOnceWithoutTogglingBack) {
    SliderSwitchWrapper* toggle = Switch(true);
    EXPECT_TRUE(toggle->isOn());
    changes_.clear();
    const engine::Vector2 centre{540.0f, 960.0f};

    UiTestDriver::Down(centre);
    // A move of 11 units to the left counts as a drag and picks the off side at once, before the
    // finger is lifted.
    UiTestDriver::Move(centre + engine::Vector2(-11.0f, 0.0f));
    EXPECT_FALSE(toggle->isOn());
    UiTestDriver::Up(centre + engine::Vector2(-11.0f, 0.0f));
    EXPECT_FALSE(toggle->isOn());
    // A single change proves that the release after a drag is not also taken as a tap, which would
    // have switched it back on.
    EXPECT_EQ(changes_, std::vector<bool>{false});
    EXPECT_EQ(PrefsHelper::GetInt("Switch"), 0);

    UiTestDriver::Tap(centre);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(PrefsHelper::GetInt("Switch"), 1);
}

TEST_F(SliderControlsTest, ASwitchThatIsNotInteractableIgnoresTheFingerButFollowsCodeAndItsSideButton) {
    SliderSwitchWrapper* toggle = Switch(false);
    toggle->SetInteractable(false);
    UiTestDriver::Tap(engine::Vector2{540.0f, 960.0f});
    EXPECT_FALSE(toggle->isOn());
    // The side image has a button of its own, which switches from off to on even though the switch
    // itself refuses the finger.
    UiTestDriver::Tap(one_->gameObject());
    EXPECT_TRUE(toggle->isOn());
    toggle->set_isOn(false);
    EXPECT_FALSE(toggle->isOn());
    // The quiet set still stores the new side, so it suppresses just the event and not the saving.
    toggle->SetWithoutNotify(true);
    EXPECT_EQ(PrefsHelper::GetInt("Switch"), 1);
    EXPECT_EQ(changes_.back(), false);  // the quiet set raised nothing
}

TEST_F(SliderControlsTest, AFuelBarEasesToItsTargetAndShowsTheNumberWithItsMaximum) {
    PrefsHelper::SetFloat("Fuel", 40.0f);
    engine::GameObject* go = Box("Bar", {200, 30})->gameObject();
    go->SetActive(false);
    auto* bar = go->AddComponent<SliderWithValue>();
    bar->ViewPrefsId = "Fuel";
    bar->MaxValue = 100.0f;
    bar->ValueText = engine::GameObject::Create("Value")->AddComponent<engine::SdfText>();
    go->SetActive(true);
    runtime_->Step();
    EXPECT_EQ(bar->ValueText.Get()->text(), "40");

    // 40 + 70 = 110 is limited to the maximum of 100. The store gets the result at once, while the
    // shown value needs more than a quarter of a second to arrive.
    bar->IncreseValue(70);
    EXPECT_FLOAT_EQ(PrefsHelper::GetFloat("Fuel"), 100.0f);
    runtime_->RunFor(0.25f);
    EXPECT_LT(bar->currentValue, 100.0f);
    runtime_->RunFor(0.5f);
    EXPECT_EQ(bar->ValueText.Get()->text(), "100");
    bar->ShowMaxValue = true;
    runtime_->Step();
    EXPECT_EQ(bar->ValueText.Get()->text(), "100 / 100");

    // Text that is not a number gives a target of 0 but leaves the stored amount at 100.
    bar->SetValue("lots");
    EXPECT_FLOAT_EQ(bar->targetValue, 0.0f);
    EXPECT_FLOAT_EQ(PrefsHelper::GetFloat("Fuel"), 100.0f);
}

}  // namespace
}  // namespace mx::test
