/*
 * Checks two slider components on bare engine sliders: one that stores a level under a key chosen
 * by its value type, and one that eases a progress bar towards targets. Both are set up in code
 * and then driven by stepping the runtime. The first shows its effect at its first frame, the
 * second through a count of finished moves.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Slider.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/settings/SliderColors.h"
#include "src/frame/settings/SliderParameters.h"
#include "tests/src/frame_settings/SettingsFixture.h"

namespace mx::test {
namespace {

using SliderBarsTest = SettingsFixture;

TEST_F(SliderBarsTest, TheColouredSliderStoresItsLevelUnderItsKeyAndRefusesAnUnknownValueType) {
    struct Case {
        SliderColors::ValueTypes type;
        const char* key;
    };
    for (const Case c : {Case{SliderColors::ValueTypes::SenseValue, PrefsKeys::SenseValue},
                         Case{SliderColors::ValueTypes::StableValue, PrefsKeys::StableValue}}) {
        SCOPED_TRACE(c.key);
        engine::GameObject* go = Box("Colors", {400, 40})->gameObject();
        auto* slider = go->AddComponent<engine::Slider>();
        slider->set_maxValue(4.0f);
        slider->set_wholeNumbers(true);
        auto* colors = go->AddComponent<SliderColors>();
        colors->Slider = slider;
        colors->ValueType = c.type;
        colors->defaultValue = 3;
        // The fields are filled before this first frame, in which the component puts its default
        // of 3 on the slider and stores it under the key of its type.
        runtime_->Step();
        EXPECT_FLOAT_EQ(slider->value(), 3.0f);
        EXPECT_EQ(PrefsHelper::GetInt(c.key), 3);
    }

    engine::LogCapture log;
    engine::GameObject* go = Box("Broken", {400, 40})->gameObject();
    auto* colors = go->AddComponent<SliderColors>();
    colors->Slider = go->AddComponent<engine::Slider>();
    // A value outside the handled types has no key to store under, so an error naming ValueType is
    // expected in the log.
    colors->ValueType = static_cast<SliderColors::ValueTypes>(5);
    colors->ForScale = {go->transform()};  // no target scale for it: left alone
    runtime_->Step();
    EXPECT_TRUE(log.Contains("ValueType"));
}

TEST_F(SliderBarsTest, TheProgressBarEasesOneMoveAtATimeAndResetsToEitherEnd) {
    engine::GameObject* go = Box("Progress", {400, 40})->gameObject();
    auto* slider = go->AddComponent<engine::Slider>();
    auto* bar = go->AddComponent<SliderParameters>();
    int finished = 0;
    bar->Finished().Add([&finished] { ++finished; });

    bar->set_Target(105.0f);
    runtime_->Step();
    bar->set_Target(210.0f);  // taken up once the running move ends
    // Stops at the first finished move, with one second as the limit. A current value of exactly
    // 105 shows that the later target of 210 did not redirect the running move.
    runtime_->RunUntil([&finished] { return finished == 1; }, 1.0f);
    EXPECT_FLOAT_EQ(bar->Current(), 105.0f);
    runtime_->RunFor(0.5f);
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(bar->Current(), 210.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);

    bar->ResetMax();
    EXPECT_FLOAT_EQ(bar->Target(), bar->Max());
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);  // the slider's own top
    // Both resets take effect without a frame, so they set the values directly and do not start an
    // easing move.
    bar->Reset();
    EXPECT_FLOAT_EQ(bar->Current(), 0.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

}  // namespace
}  // namespace mx::test
