// The scrub and whip slider on bike "1975" with its animation: a scrub in the air reports its trick
// after the crossfade and charges its energy, on the ground past half travel it crashes the rider, a
// scrub standing still is only for show, and a whip reports the whip entry.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/race/scoring/ScrubController.h"
#include "src/riding/CoreMX.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/WheelMXTrigger.h"
#include "src/riding/animation/AnimationMXController.h"
#include "src/riding/animation/RiderAnimationTemplates.h"
#include "tests/support/RidingFixture.h"

namespace mx::scoring_test {
namespace {

class ScrubTest : public test::RidingFixture {
protected:
    // A folder per test: the tests store the scrub or whip choice, and the suite's tests may run at once.
    ScrubTest()
        : RidingFixture(
              std::string("mx_scrub_persistent_") + ::testing::UnitTest::GetInstance()->current_test_info()->name(),
              &RiderAnimationTemplates::InstallDefaults) {}

    void SetUp() override {
        RidingFixture::SetUp();
        PrefsHelper::DeleteKey(PrefsKeys::ScrubWhipSwitcher);
        PrefsHelper::DeleteKey("CurrentWhip");
    }

    // The vehicle high in the air, riding along (not standing) and past its start; the slider on a
    // canvas; the controller with the vehicle found by itself. Tricks and energy halves recorded.
    void Begin(bool rideAlong = true) {
        core = test::SpawnBike1975(engine::Vector3(0.0f, 200.0f, 0.0f));
        ASSERT_NE(core, nullptr);
        core->LinkGetterTrickIndexByCategory([](int position, int category) { return category * 100 + position; });
        core->OnStartTrick.Add(engine::Delegate<void(int)>::Lambda([this](int i) {
            if (i >= 500) reported.push_back(i);  // the falling bike's flips report -1
        }));
        riding = rideAlong;
        UIGameInputHandler::set_IsInput(true);
        engine::Input::InjectKey(engine::KeyCode::UpArrow, true);
        Steps(1);
        engine::Input::InjectKey(engine::KeyCode::UpArrow, false);
        Steps(2);  // the throttle off again
        auto* canvas = engine::GameObject::Create("Controls");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        slider = engine::RectTransform::Create("Scrub", canvas->GetComponent<engine::RectTransform>())
                     ->gameObject()
                     ->AddComponent<engine::Slider>();
        scrub = engine::GameObject::Create("Scrub")->AddComponent<ScrubController>();
        scrub->ScrubSlider = slider;
        scrub->ScrubHalfDone.Add(engine::Delegate<void(float)>::Lambda([this](float v) { halves.push_back(v); }));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (riding) core->rigidBody->set_velocity(engine::Vector3(10.0f, 0.0f, 0.0f));
            Steps(1);
        }
    }
    // Frames until the controller is back waiting (at most `limit`).
    int FramesUntilAwait(int limit = 200) {
        int n = 0;
        while (n < limit && scrub->currentScrubState != ScrubState::AwaitScrub) {
            Frames(1);
            ++n;
        }
        return n;
    }

    CoreMX* core = nullptr;
    engine::Slider* slider = nullptr;
    ScrubController* scrub = nullptr;
    bool riding = true;
    std::vector<int> reported;
    std::vector<float> halves;
};

TEST_F(ScrubTest, AScrubInTheAirFollowsTheSliderReportsItsTrickAfterTheCrossfadeAndReturns) {
    Begin();
    auto* animation = dynamic_cast<AnimationMXController*>(core->_animation.Get());
    ASSERT_NE(animation, nullptr);
    slider->set_value(0.4f);
    Frames(1);
    EXPECT_EQ(scrub->currentScrubState, ScrubState::MoveToTargetValue);
    EXPECT_TRUE(animation->InTrick);  // the scrub brackets itself with the trick notifications
    EXPECT_FALSE(scrub->_fakeScrub);
    // At 1.5 a second the followed value reaches 0.4 in 0.27 s, stops the next frame, then 0.15 s of crossfade.
    int frames = 1;
    while (reported.empty() && frames < 100) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(reported, std::vector<int>{500});  // the first scrub of the catalogue's scrub category
    const float dt = test::kRidingDt;
    EXPECT_NEAR(frames * dt, 0.4f / 1.5f + dt + 0.15f, 2.5f * dt);
    EXPECT_EQ(halves, std::vector<float>{0.0f});
    EXPECT_GT(core->currentScrubCoef, 0.0f);
    EXPECT_EQ(scrub->currentScrubState, ScrubState::MoveToStartValue);
    EXPECT_FALSE(slider->interactable());
    const int back = FramesUntilAwait();
    EXPECT_NEAR(back * dt, 0.4f / 1.4f, 3.0f * dt);
    EXPECT_FALSE(animation->InTrick);
    EXPECT_FALSE(core->IsCrash());
    EXPECT_TRUE(slider->interactable());
    Frames(1);  // waiting again: the scrub layer is out
    const engine::Animator* animator = animation->Animator.Get();
    EXPECT_EQ(animator->GetLayerWeight(scrub->ScrubLayer), 0.0f);
}

TEST_F(ScrubTest, OnTheGroundPastHalfTravelTheRiderCrashesAndAtHalfNothingHappens) {
    for (const float value : {0.5f, 0.8f}) {
        SCOPED_TRACE(value);
        Begin();
        core->_ground->RearWheel()->IsGrounded = true;
        slider->set_value(value);
        Frames(30);
        EXPECT_EQ(core->IsCrash(), value > 0.5f);
        EXPECT_EQ(log->Contains("!!!!!!!!!!!!!!"), value > 0.5f);
        engine::Object::Destroy(core->transform()->root()->gameObject());
        engine::Object::Destroy(scrub->gameObject());
        Steps(1);
        reported.clear();
        halves.clear();
        log->Clear();
    }
}

TEST_F(ScrubTest, AScrubStandingStillIsForShowButChargesItsEnergy) {
    Begin(false);
    core->rigidBody->set_velocity(engine::Vector3(0.0f));
    core->RearWheel->set_angularVelocity(engine::Vector3(0.0f));  // spun by the throttle that ended the start
    slider->set_value(0.6f);
    Frames(1);
    EXPECT_TRUE(scrub->_fakeScrub);
    FramesUntilAwait();
    Frames(2);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(halves, std::vector<float>{0.0f});
    EXPECT_FALSE(scrub->_fakeScrub);  // the next scrub starts afresh
}

TEST_F(ScrubTest, AWhipReportsTheChosenWhipAndLeavesTheTakeOffAlone) {
    PrefsHelper::SetInt(PrefsKeys::ScrubWhipSwitcher, 1);
    PrefsHelper::SetInt("CurrentWhip", 1);
    Begin();
    slider->set_value(0.3f);
    Frames(40);
    EXPECT_EQ(reported, std::vector<int>{601});
    EXPECT_EQ(halves, std::vector<float>{1.0f});
    FramesUntilAwait();

    // A take-off: a whip keeps the jump, a scrub held at half travel flattens it by half the power.
    slider->set_value(0.5f);
    for (const bool whip : {true, false}) {
        PrefsHelper::SetInt(PrefsKeys::ScrubWhipSwitcher, whip ? 1 : 0);
        core->rigidBody->set_velocity(engine::Vector3(10.0f, 4.0f, 0.0f));
        core->_ground->JumpEvent.Invoke();
        EXPECT_NEAR(core->rigidBody->velocity().y, whip ? 4.0f : 4.0f - 4.0f * scrub->ForceDownPower * 0.5f, 1e-4f);
    }
}

}  // namespace
}  // namespace mx::scoring_test
