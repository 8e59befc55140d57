// Tricks through the rider's shipped animator: each trick's own state, the trick's end on leaving it,
// the hold pose and its hold time, the 360's speed, tiers, the finish pose by outcome and the
// idle-standing blend.
#include <set>

#include "engine/core/Random.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/riding/ITrickAvailability.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/WheelMXTrigger.h"
#include "src/riding/abilities/IKLeanController.h"
#include "src/riding/abilities/LeanOld.h"
#include "src/riding/animation/LimbexFabric.h"
#include "tests/src/riding_animation/AnimationTestSupport.h"

namespace mx::animtest {
namespace {

using engine::KeyCode;

// The 360 has index 64 but its state is named Trick_360, so the index cannot simply be appended as
// it is for tricks 0 to 63.
std::string StateOf(int trick) {
    return trick == AnimationMXController::Trick360 ? "Trick_360" : "Trick_" + std::to_string(trick);
}

// Runs all 65 tricks one after another on the same rider. Each pass has to end back in Idle,
// because a trick requested while another is running is ignored and the next pass would then fail.
TEST_F(AnimationTest, EveryTrickReachesItsOwnStateAndEndsWhenTheStateIsLeft) {
    CoreMX* core = SpawnInAir();
    ASSERT_NE(animation, nullptr);
    ASSERT_TRUE(StepUntilState("Idle", 100)) << LogText();
    for (int trick = 0; trick <= AnimationMXController::Trick360; ++trick) {
        SCOPED_TRACE(trick);
        // Cleared on each pass so that the exact comparison below sees this trick's events alone.
        events.clear();
        animation->DoTrick(trick);
        EXPECT_TRUE(core->IsTrick);
        EXPECT_TRUE(animation->InTrick);
        ASSERT_TRUE(StepUntilState(StateOf(trick), 10));
        EXPECT_TRUE(core->IsTrick);
        EXPECT_EQ(core->GetCurrentTrickIndex(), trick);
        // The flags were still set once the trick's state was reached; it is the return to Idle,
        // within 2.4 s, that goes with their being cleared.
        ASSERT_TRUE(StepUntilState("Idle", 120));
        EXPECT_FALSE(core->IsTrick);
        EXPECT_FALSE(animation->InTrick);
        // The vehicle reports the catalogue entry: the animated trick at its position, the 360 category's first.
        const int entry = trick == AnimationMXController::Trick360 ? 700 : 400 + trick;
        // Trick 5 gives "DoTrick 5", "Start 405", "Complete 5", and the 360 gives "DoTrick 64",
        // "Start 700", "Complete 64". Only the vehicle's start event uses the catalogue number;
        // the animation's own two keep the plain index.
        EXPECT_EQ(events,
                  (std::vector<std::string>{"DoTrick " + std::to_string(trick), "Start " + std::to_string(entry),
                                            "Complete " + std::to_string(trick)}));
    }
}

// Covers both ways a request is dropped: the check says no, or another trick is already running.
TEST_F(AnimationTest, ARefusedOrOverlappingTrickIsIgnored) {
    CoreMX* core = SpawnInAir();
    ASSERT_NE(animation, nullptr);
    // The check is given the plain trick index, 7, and not the catalogue entry 407; otherwise this
    // condition would let the trick through.
    core->SetCheckTrick([](int trick) { return trick != 7; });
    animation->DoTrick(7);
    EXPECT_FALSE(core->IsTrick);
    animation->DoTrick(3);
    animation->DoTrick(4);  // one trick at a time
    EXPECT_EQ(animation->LastTrick, 3);
    // Neither 7 nor 4 leaves even a DoTrick event, so a dropped request is turned away before any
    // listener hears of it.
    EXPECT_EQ(events, (std::vector<std::string>{"DoTrick 3", "Start 403"}));
}

// Takes one key press through two waits: first for the wheel to leave the ground, then for the
// hips to reach the middle.
TEST_F(AnimationTest, ARequestOnTheGroundWaitsAndStartsOnceInTheAirWithTheHipsInTheMiddle) {
    CoreMX* core = SpawnInAir();
    ASSERT_NE(animation, nullptr);
    LeanOld* lean = animation->Lean.Get();
    ASSERT_NE(lean, nullptr);
    UIGameInputHandler::set_IsInput(true);
    // The bike is in the air, so the contact flag is set by hand. The rear wheel alone is enough
    // to hold the trick back.
    core->_ground->RearWheel()->IsGrounded = true;
    // The key is not released in this test, so the request still stands when the wheel leaves the
    // ground.
    Key(UIGameInputHandler::trickKeyCodes[1], true);
    Steps(5);
    EXPECT_FALSE(core->IsTrick);
    // On the ground the wait for the hips has not begun either; the request is only pending.
    EXPECT_FALSE(animation->AwaitRevertToIdle);

    // Leaning back when the bike leaves the ground: the hips come to the middle before the trick.
    core->_ground->RearWheel()->IsGrounded = false;
    engine::ConfigurableJoint* hips = lean->PhysicsHipsJoint.Get();
    ASSERT_NE(hips, nullptr);
    // Puts the hips' target fully back, so there is a distance to cover before the trick may
    // start.
    hips->set_targetPosition(lean->LeanBackwardTargetPosition);
    int framesToStart = 0;
    // Counts the frames until the trick starts. The limit of 50 keeps a trick that never starts
    // from hanging the test; the assertion after the loop then fails.
    while (!core->IsTrick && framesToStart < 50) {
        Steps(1);
        ++framesToStart;
    }
    ASSERT_TRUE(core->IsTrick);
    // More than three frames shows that the hips are brought over gradually, and the next check
    // that the trick waited until they were within 0.01 of the middle.
    EXPECT_GT(framesToStart, 3);
    EXPECT_LE(glm::distance(hips->targetPosition(), lean->LeanMiddleTargetPosition), 0.01f);
    EXPECT_EQ(animation->LastTrick, 1);
}

// Follows a held key from the start of the trick through the hold and the release to Idle,
// watching the playback speed and the hold reports.
TEST_F(AnimationTest, AHeldTrickHoldsItsPoseReportsItsHoldAndEndsAfterRelease) {
    CoreMX* core = SpawnInAir();
    ASSERT_NE(animation, nullptr);
    ASSERT_TRUE(StepUntilState("Idle", 100));
    UIGameInputHandler::set_IsInput(true);
    Key(UIGameInputHandler::trickKeyCodes[2], true);
    ASSERT_TRUE(StepUntilTrick(core));
    // Time held before the trick was seen to start is dropped, so the sum below is exactly the 75
    // frames that follow.
    holdTime = 0.0f;
    Steps(75);  // 1.5 s, past the clip's length: the pose is held
    EXPECT_TRUE(animation->isFix);
    EXPECT_TRUE(animation->IsFix());
    EXPECT_TRUE(InState("Trick_2"));
    EXPECT_EQ(lastHeld, 2);
    // Held in the pose from the "Fix" event at 0.45 s of the clip; the key itself counts every frame.
    EXPECT_GT(heldFrames, 40);
    // 1.5 s less the 0.45 s before the event leaves about 1.05 s, or some 52 frames of 0.02 s. The
    // bounds leave room for the blend into the state.
    EXPECT_LT(heldFrames, 60);
    EXPECT_NEAR(holdTime, 75 * test::kRidingDt, 1e-3f);
    // The size of the speed is checked, so a held pose may drift slowly in either direction but
    // not play on at full rate.
    EXPECT_LE(std::abs(animation->_currentTrickSpeed), 0.2f + 1e-5f);

    Key(UIGameInputHandler::trickKeyCodes[2], false);
    Steps(1);  // the release frame lets go of the hold
    EXPECT_FALSE(animation->isFix);
    const float before = animation->_currentTrickSpeed;
    Steps(1);
    // After the release each frame closes a fifth of the gap to full speed: from 0.2 it would go
    // to 0.36, then to 0.488.
    EXPECT_NEAR(animation->_currentTrickSpeed, before + 0.2f * (1.0f - before), 1e-4f);
    const int heldBefore = heldFrames;
    ASSERT_TRUE(StepUntilState("Idle", 120));
    // Playing out the rest of the clip after the release must add no further hold reports.
    EXPECT_EQ(heldFrames, heldBefore);
    EXPECT_FALSE(core->IsTrick);
    EXPECT_EQ(events.back(), "Complete 2");
}

// The same key is held for the same time in both cases; only the tier's fixed flag decides whether
// the trick goes into its hold.
TEST_F(AnimationTest, ATrickOfATierStartsByItsNumberAndKeepsItsHoldOnlyWhenTheTierIsFixed) {
    struct Case {
        bool fixed;
        bool holds;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.fixed);
        // The event log and the hold count belong to the fixture and outlive each case's rider, so
        // they are cleared by hand.
        events.clear();
        heldFrames = 0;
        CoreMX* core = SpawnInAir();
        ASSERT_NE(animation, nullptr);
        tiers->tier = 2;
        tiers->fixed = c.fixed;
        UIGameInputHandler::set_IsInput(true);
        Key(UIGameInputHandler::trickKeyCodes[3], true);
        Steps(50);
        // Key 3 at tier 2 starts trick 19, not trick 3: the tier shifts the index.
        EXPECT_EQ(animation->LastTrick, 19);
        // The tier is reset once per trick, not once for each of the 50 frames the key is down.
        EXPECT_EQ(tiers->resets, 1);
        EXPECT_EQ(heldFrames > 0, c.holds);
        Key(UIGameInputHandler::trickKeyCodes[3], false);
        Steps(100);
        // The old rider is destroyed and a frame stepped before the next case, so that two riders
        // do not answer the same key.
        engine::Object::Destroy(core->transform()->root()->gameObject());
        Steps(1);
        tiers->resets = 0;
    }
}

// What the riding input needs for its 360 button: a bought 360.
class Bought360 : public ITrickAvailability {
public:
    bool CheckTrick(int) const override { return true; }
    bool CheckTier(int) const override { return true; }
    int Current360TrickIndex() const override { return 85; }
    // Category 4 with index 5 gives 405, the same numbering as in the start events above.
    int GetTrickIndexByCategory(int index, int category) const override { return category * 100 + index; }
};

// Unlike a held trick, the 360 gains speed while its key is down and does not change it on
// release.
TEST_F(AnimationTest, The360StartsSlowSpeedsUpWhileHeldAndKeepsItsSpeedWhenReleased) {
    auto* controls = engine::GameObject::Create("Controls");
    controls->AddComponent<engine::RectTransform>();
    controls->AddComponent<engine::Canvas>();
    auto* input = controls->AddComponent<UIGameInputHandler>();
    auto* button = engine::RectTransform::Create("360", controls->GetComponent<engine::RectTransform>());
    // The input handler gets a real button on a canvas, and the availability is set before the
    // rider is spawned, so the 360 can be asked for as soon as input is on.
    input->_360Button = button->gameObject()->AddComponent<engine::Button>();
    UIGameInputHandler::set_TrickAvailability(std::make_shared<Bought360>());
    CoreMX* core = SpawnInAir();
    ASSERT_NE(animation, nullptr);
    ASSERT_TRUE(StepUntilState("Idle", 100));
    UIGameInputHandler::set_IsInput(true);
    Key(KeyCode::RightShift, true);
    ASSERT_TRUE(StepUntilTrick(core));
    EXPECT_EQ(animation->LastTrick, AnimationMXController::Trick360);
    // It starts at 0.6 (plus the frame's time when it started at the physics step before the frame).
    const float start = animation->_currentTrickSpeed;
    EXPECT_NEAR(start, 0.6f, test::kRidingDt + 1e-4f);
    holdTime = 0.0f;
    Steps(5);
    // The speed grows by 1 per second of holding: five frames of 0.02 s add 0.1, for example from
    // 0.6 to 0.7.
    EXPECT_NEAR(animation->_currentTrickSpeed, start + 5 * test::kRidingDt, 1e-4f);
    EXPECT_NEAR(holdTime, 5 * test::kRidingDt, 1e-4f);  // the held 360 is the last trick every frame
    Key(KeyCode::RightShift, false);
    Steps(5);
    EXPECT_NEAR(animation->_currentTrickSpeed, start + 5 * test::kRidingDt, 1e-4f) << "a released 360 keeps its speed";
    // The hold time stops as well, so neither value counts frames after the release.
    EXPECT_NEAR(holdTime, 5 * test::kRidingDt, 1e-4f);
    ASSERT_TRUE(StepUntilState("Trick_360", 10));
    ASSERT_TRUE(StepUntilState("Idle", 150));
    EXPECT_EQ(events.back(), "Complete 64");
}

// Spawns a new rider for each of 40 seeds per outcome and gathers the poses picked, since one
// random pick could not show the whole range.
TEST_F(AnimationTest, TheFinishPoseFollowsTheOutcomeAndTheHandsLetGo) {
    for (const bool win : {true, false}) {
        std::set<int> poses;
        for (int seed = 0; seed < 40; ++seed) {
            // A fixed seed makes each pick repeatable from run to run.
            engine::Random::InitState(seed);
            // Cleared so that the assertion after the spawn proves this rider was found and not
            // the previous one.
            animation = nullptr;
            SpawnInAir();
            ASSERT_NE(animation, nullptr);
            animation->PrepareTransitionToFinishAnimation(win);
            poses.insert(static_cast<int>(AnimatorOf()->GetFloat("RandomFinishAnimation")));
            EXPECT_TRUE(animation->_finishAnimation);
            ASSERT_NE(animation->LeftHandIk.Get(), nullptr);
            // No frame has been stepped since the call, so the hand solvers are switched off by
            // the call itself.
            EXPECT_FALSE(animation->LeftHandIk->enabled());
            EXPECT_FALSE(animation->RightHandIk->enabled());
            // One rider per outcome is stepped on into the Finish state; the others are judged by
            // the chosen parameter alone.
            if (seed == 0) {
                EXPECT_TRUE(StepUntilState("Finish", 20));
            }
            engine::Object::Destroy(animation->transform()->root()->gameObject());
            Steps(1);
        }
        // Equality checks both sides: a win must show each of poses 0 to 2 and never 3 or 4, and a
        // loss the reverse.
        EXPECT_EQ(poses, win ? (std::set<int>{0, 1, 2}) : (std::set<int>{3, 4}));
    }
}

// The two blends must not overlap: the feet leave the pegs only when the standing layer is nearly
// full, and the layer fades only when the feet are nearly back.
TEST_F(AnimationTest, AtRestTheLayerComesBeforeTheFeetAndRidingOffTheFeetGoFirst) {
    CoreMX* core = SpawnInAir();
    ASSERT_NE(animation, nullptr);
    engine::Rigidbody* body = core->rigidBody.Get();
    ASSERT_NE(body, nullptr);
    for (int i = 0; i < 60; ++i) {
        // Written again before every step, because gravity would otherwise give the airborne bike
        // speed and it would no longer count as at rest.
        body->set_velocity(engine::Vector3(0.0f));
        Steps(1);
        if (animation->currentIdleStandLegsCoef > 0.0f) {
            EXPECT_GE(animation->currentIdleStandLayerWeight, 0.95f);
        }
    }
    // Also proves that the check inside the loop ran; with the feet never moving, it would have
    // passed without testing anything.
    EXPECT_GT(animation->currentIdleStandLegsCoef, 0.9f);
    EXPECT_NEAR(AnimatorOf()->GetLayerWeight(AnimationMXController::IdleStandLayer),
                animation->currentIdleStandLayerWeight, 1e-6f);
    EXPECT_TRUE(animation->IKLeanController->IdleStand);
    for (int i = 0; i < 60; ++i) {
        body->set_velocity(engine::Vector3(10.0f, 0.0f, 0.0f));
        Steps(1);
        // Once the layer has dropped at all below full, the feet must already be within 0.05 of
        // the pegs' end of the blend.
        if (animation->currentIdleStandLayerWeight < 0.999f) {
            EXPECT_LE(animation->currentIdleStandLegsCoef, 0.05f);
        }
    }
    // Shows that the layer did fade, so the ordering check above was really reached.
    EXPECT_LT(animation->currentIdleStandLayerWeight, 0.05f);
    EXPECT_FALSE(animation->IKLeanController->IdleStand);
}

}  // namespace
}  // namespace mx::animtest
