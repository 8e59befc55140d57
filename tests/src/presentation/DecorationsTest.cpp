// The moving decorations on the virtual clock: the rider's waiting cloud grows in after its offset and
// shrinks away when the rider confirms ready (never growing once hidden), the gear chain's speed toggle
// and turning directions, and the avatar light's fade and endless turn.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/ui/Image.h"
#include "src/presentation/decorations/AwaitReadyClouds.h"
#include "src/presentation/decorations/CloudButtpatchScaledRoot.h"
#include "src/presentation/decorations/GearsRotation.h"
#include "src/presentation/decorations/UIAvatarLightRotate.h"
#include "src/race/start/IAwaitReadyCloud.h"
#include "src/race/start/IsReadyToRace.h"
#include "tests/support/QuietRuntime.h"

namespace mx::test {
namespace {

// Builds small riders, gears and lights by hand and moves them on a clock that advances 0.05 s a
// frame. One second is therefore twenty frames, and the expected scales, speeds and angles follow
// from the time run so far. Each test reads the state between runs, so the order of its runs and
// checks matters.
constexpr float kFrame = 0.05f;

class Decorations : public QuietRuntimeTest {
protected:
    Decorations() : QuietRuntimeTest(kFrame) {}
    void TearDown() override {
        // The maker is bound statically and would outlive the test, so it is cleared before the
        // runtime goes down.
        IAwaitReadyCloud::BindMaker({});
        QuietRuntimeTest::TearDown();
    }
    // A rider as the start code sees it: its readiness, and a back patch unless told otherwise.
    IsReadyToRace* Rider(bool withPatch = true) {
        engine::GameObject* rider = engine::GameObject::Create("Rider");
        // The rider stays inactive until its patch and AI flag are set, so its readiness wakes
        // with both in place.
        rider->SetActive(false);
        if (withPatch) engine::GameObject::Create("Buttpatch")->transform()->SetParent(rider->transform(), false);
        auto* ready = rider->AddComponent<IsReadyToRace>();
        ready->AI = true;  // the accelerator plays no part here
        rider->SetActive(true);
        return ready;
    }
    static CloudButtpatchScaledRoot* CloudOf(IsReadyToRace* ready) {
        // Unlike the scene test's helper, this one also accepts a switched-off cloud. It expects
        // the cloud object to have a parent.
        engine::GameObject* cloud = ready->isAwaitReadyCloud.Get();
        return cloud ? cloud->transform()->parent()->gameObject()->GetComponent<CloudButtpatchScaledRoot>() : nullptr;
    }
    static float Scale(const CloudButtpatchScaledRoot* cloud) {
        // The cast only gives access to the transform, which is read and not changed. Only x is
        // looked at.
        return const_cast<CloudButtpatchScaledRoot*>(cloud)->transform()->localScale().x;
    }
};

TEST_F(Decorations, TheCloudWaitsItsOffsetThenGrowsThroughItsCurveAndShrinksAwayOnReady) {
    // The maker must be bound before the rider's first frame; a rider that starts without one gets
    // no cloud.
    AwaitReadyClouds::Install();
    IsReadyToRace* ready = Rider();
    runtime_->Step();
    CloudButtpatchScaledRoot* cloud = CloudOf(ready);
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(ready->isAwaitReadyCloud->activeSelf());
    // A curve ending at 2 keeps scale and factor apart: a factor of 0.5 must give a scale of 1, so
    // mixing up the two would show.
    cloud->_showHideCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);  // the scale is curve(factor)

    // With the first step this makes 1.95 s, just short of the 2 s offset.
    runtime_->RunFor(1.9f);
    EXPECT_EQ(Scale(cloud), 0.0f) << "nothing shows before the offset";
    runtime_->RunFor(0.1f + 0.35f);
    // About 0.4 s of the 0.7 s growth has passed, so the factor is a little over one half. One
    // frame adds 0.05 / 0.7, about 0.07, and the bounds leave room for a frame or two either way.
    EXPECT_GT(cloud->ScaleFactor(), 0.35f);
    EXPECT_LT(cloud->ScaleFactor(), 0.65f);
    // The factor takes its step, then the frame passes, then the scale follows it.
    EXPECT_NEAR(Scale(cloud), 2.0f * (cloud->ScaleFactor() - kFrame / 0.7f), 1e-4f);
    runtime_->RunFor(0.5f);
    EXPECT_GE(cloud->ScaleFactor(), 0.99f);
    // Once growth is over, the scale has caught up and no longer trails the factor by a frame.
    EXPECT_NEAR(Scale(cloud), 2.0f * cloud->ScaleFactor(), 1e-4f);

    ready->ConfirmIsReady();
    EXPECT_TRUE(cloud->Hidden());
    runtime_->RunFor(0.35f);
    EXPECT_GT(cloud->ScaleFactor(), 0.3f) << "it shrinks over the duration, not at once";
    EXPECT_LT(cloud->ScaleFactor(), 0.7f);
    runtime_->RunFor(0.5f);
    EXPECT_LE(cloud->ScaleFactor(), 0.01f);
    EXPECT_TRUE(ready->isAwaitReadyCloud->activeSelf()) << "hidden by its scale, not switched off";
}

TEST_F(Decorations, ACloudHiddenBeforeItsOffsetNeverGrows) {
    AwaitReadyClouds::Install();
    IsReadyToRace* ready = Rider();
    // One second is inside the offset, and the four after it run well past the time when the cloud
    // would have grown fully.
    runtime_->RunFor(1.0f);
    ready->ConfirmIsReady();
    runtime_->RunFor(4.0f);
    CloudButtpatchScaledRoot* cloud = CloudOf(ready);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->ScaleFactor(), 0.0f);
    EXPECT_EQ(Scale(cloud), 0.0f);
}

TEST_F(Decorations, AZeroDurationPopsAtOnceAndARiderWithoutAPatchOrAMakerGetsNoCloud) {
    AwaitReadyClouds::Install();
    IsReadyToRace* ready = Rider();
    runtime_->Step();
    CloudButtpatchScaledRoot* cloud = CloudOf(ready);
    ASSERT_NE(cloud, nullptr);
    // Set while the cloud still waits for its offset. There is no duration to divide a frame by,
    // so the factor has to land on exactly 1.
    cloud->_showHideDuration = 0.0f;
    runtime_->RunFor(2.2f);
    EXPECT_EQ(cloud->ScaleFactor(), 1.0f);

    IsReadyToRace* bare = Rider(false);
    runtime_->Step();
    // Without a patch the cloud object is still made, but it stays switched off; without a maker,
    // further down, there is no object at all. Confirming must cope with both.
    ASSERT_NE(bare->isAwaitReadyCloud.Get(), nullptr);
    EXPECT_FALSE(bare->isAwaitReadyCloud->activeSelf());
    bare->ConfirmIsReady();  // hiding a switched-off cloud is harmless

    IAwaitReadyCloud::BindMaker({});
    IsReadyToRace* unbound = Rider();
    runtime_->Step();
    EXPECT_EQ(unbound->isAwaitReadyCloud.Get(), nullptr);
    unbound->ConfirmIsReady();
}

TEST(GearsRotationRules, TheSpeedTogglesOnlyFromExactlyFullAndNeighboursTurnOppositeWays) {
    EXPECT_EQ(GearsRotation::Toggled(0.0f), 20.0f);
    EXPECT_EQ(GearsRotation::Toggled(20.0f), 0.0f);
    // Only exactly 20 switches to rest. 19.9 goes up to 20, so a speed that has not quite arrived
    // counts as not running.
    EXPECT_EQ(GearsRotation::Toggled(19.9f), 20.0f);
    struct Case {
        int gear;
        float speed, speedCoef, gearCoef, degrees;
    };
    // The cases fit (speed + gear x gearCoef) x speedCoef, negative for odd gears. Gear 3 gives
    // (10 + 3 x 2) x 0.5 = 8, so -8; gear 4 turns by 4 x 1.5 = 6 even at speed zero.
    for (const Case& c : {Case{1, 10, 1, 0, -10}, Case{2, 10, 1, 0, 10}, Case{3, 10, 0.5f, 2, -8},
                          Case{4, 0, 1, 1.5f, 6}, Case{1, 0, 1, 0, 0}}) {
        EXPECT_FLOAT_EQ(GearsRotation::GearStep(c.gear, c.speed, c.speedCoef, c.gearCoef), c.degrees)
            << "gear " << c.gear;
    }
}

TEST_F(Decorations, TheGearsRunFiveSecondsRestFiveAndTurnTheirChainBothWays) {
    engine::GameObject* root = engine::GameObject::Create("Gears");
    root->SetActive(false);
    engine::GameObject* first = engine::GameObject::Create("Gear1");
    engine::GameObject* second = engine::GameObject::Create("Gear2");
    first->transform()->SetParent(root->transform(), false);
    second->transform()->SetParent(root->transform(), false);
    auto* gears = root->AddComponent<GearsRotation>();
    // The chain and the smoothing are set while the root is inactive, before the first toggle can
    // run.
    gears->GearsChain = {first->transform(), second->transform()};
    gears->LerpSmooth = 0.5f;
    root->SetActive(true);

    runtime_->Step();
    EXPECT_EQ(gears->TargetSpeed(), 20.0f) << "the first toggle is at once";
    EXPECT_GT(gears->CurrentSpeed(), 0.0f);
    runtime_->RunFor(1.0f);
    EXPECT_NEAR(gears->CurrentSpeed(), 20.0f, 0.01f);
    const float a = engine::QuaternionMath::EulerAngles(first->transform()->localRotation()).z;
    const float b = engine::QuaternionMath::EulerAngles(second->transform()->localRotation()).z;
    // Just one frame is run, and the turn is read with DeltaAngle, so a gear passing from 1 to 359
    // degrees counts as -2 and its sign stays right.
    runtime_->Step();
    EXPECT_LT(engine::Mathf::DeltaAngle(a, engine::QuaternionMath::EulerAngles(first->transform()->localRotation()).z),
              0.0f);
    EXPECT_GT(engine::Mathf::DeltaAngle(b, engine::QuaternionMath::EulerAngles(second->transform()->localRotation()).z),
              0.0f);
    // This brings the clock to 5.1 s, just past the first toggle to rest; five more seconds reach
    // the toggle back to 20.
    runtime_->RunFor(4.0f);
    EXPECT_EQ(gears->TargetSpeed(), 0.0f);
    runtime_->RunFor(5.0f);
    EXPECT_EQ(gears->TargetSpeed(), 20.0f);
}

TEST_F(Decorations, TheAvatarLightFadesInFromNothingAndTurnsOnUntilItIsHidden) {
    engine::GameObject* light = engine::GameObject::Create("AvatarLight");
    light->SetActive(false);
    auto* image = light->AddComponent<engine::Image>();
    // The alpha is set before the light is shown, because that is the value the fade must later
    // return to.
    image->set_color(engine::Color(1, 1, 1, 0.6f));
    auto* rotate = light->AddComponent<UIAvatarLightRotate>();
    rotate->direction = -1.0f;
    rotate->rotationDuration = 2.0f;
    light->SetActive(true);
    EXPECT_EQ(image->color().a, 0.0f) << "shown from nothing";

    runtime_->Step();
    const float start = engine::QuaternionMath::EulerAngles(light->transform()->localRotation()).z;
    runtime_->RunFor(0.15f);
    EXPECT_GT(image->color().a, 0.2f) << "an out-quint fade is quick at first";
    EXPECT_LT(image->color().a, 0.6f);
    runtime_->RunFor(0.85f);
    EXPECT_NEAR(image->color().a, 0.6f, 1e-3f);

    // Measures the signed angle from the start, wrapped to half a circle either way; the -75
    // expected below stays well inside that.
    auto turned = [&] {
        return engine::Mathf::DeltaAngle(start,
                                         engine::QuaternionMath::EulerAngles(light->transform()->localRotation()).z);
    };
    EXPECT_NEAR(turned(), -25.0f, 2.0f) << "half of a 50 degree turn after a second of two";
    // Three seconds are one and a half turns of 50 degrees, so -75. Had each turn begun again from
    // the start angle, the result would be smaller.
    runtime_->RunFor(2.0f);
    EXPECT_NEAR(turned(), -75.0f, 2.0f) << "each turn adds to the last";

    light->SetActive(false);
    const float stopped = turned();
    runtime_->RunFor(1.0f);
    EXPECT_FLOAT_EQ(turned(), stopped);
    // Showing the light again restarts its fade at once, before a frame has run.
    light->SetActive(true);
    EXPECT_EQ(image->color().a, 0.0f);
    runtime_->RunFor(1.0f);
    EXPECT_NEAR(image->color().a, 0.6f, 1e-3f) << "the remembered alpha, not the faded one";
}

}  // namespace
}  // namespace mx::test
