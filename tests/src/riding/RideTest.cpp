// Headless rides of bike "1975" on the test track, on Bullet: full throttle on the flat, the jump
// cleared and landed upright, a backflip with a held lean, a crash on the head, a backflip
// over-rotated into the landing with the respawn after it, and the same ride twice giving the same
// result.
#include "RidingTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/physics/ConfigurableJoint.h"
#include "src/riding/RideScript.h"
#include "src/riding/RideSession.h"
#include "src/riding/RideStats.h"
#include "src/riding/TestTrack.h"

using namespace engine;
using namespace mx;
using ridetest::RidingTest;

namespace {

class Ride : public RidingTest {
protected:
    void Begin(float targetSpeed, RideScript::AirMode mode) {
        session = RideSession::Start("1975");
        ASSERT_NE(session, nullptr);
        session->script()->targetSpeed = targetSpeed;
        session->script()->airMode = mode;
    }
    // The landing that ended the jump over the gap: the first one past the kicker's lip after a real
    // flight (a wheel hopping off the lip for a few steps is no jump).
    const RideStats::Landing* JumpLanding() const {
        for (const RideStats::Landing& l : session->stats()->Landings())
            if (l.x > TestTrack::KickerLipX() && l.airTime > 0.3f) return &l;
        return nullptr;
    }
    // No crash at all: a respawn would have started the watch afresh.
    void ExpectNoCrash() const {
        EXPECT_TRUE(session->respawns().empty());
        EXPECT_FALSE(session->stats()->Crashed()) << "crashed at x " << session->stats()->CrashX();
    }
    std::unique_ptr<RideSession> session;
};

}  // namespace

TEST_F(Ride, FullThrottleForFiveSecondsOnTheFlat) {
    Begin(1000.0f, RideScript::AirMode::Level);
    session->Run(5.0f);
    const RideStats& stats = *session->stats();
    // Traction-limited start (about 5 m/s^2) up to the wheel-spin cap (60 rad/s on a 0.34 m wheel).
    EXPECT_GT(stats.Distance(), 55.0f);
    EXPECT_LT(stats.Distance(), 80.0f);
    EXPECT_GT(stats.TopSpeed(), 18.0f);
    EXPECT_LT(stats.TopSpeed(), 21.0f);
    EXPECT_LT(stats.X(), TestTrack::KickerStartX());  // still on the flat
    EXPECT_LT(stats.MaxPlaneDrift(), 1e-3f);
    ExpectNoCrash();
    EXPECT_LT(std::abs(stats.Pitch()), 8.0f);
    EXPECT_EQ(session->core()->CurrentGroundedState(), GroundedState::BothGrounded);
    EXPECT_LT(stats.AirTime(), 0.3f);  // the drop from the spawn point, nothing more
}

TEST_F(Ride, ClimbsTheKickerClearsTheGapAndLandsUpright) {
    Begin(14.0f, RideScript::AirMode::Level);
    session->Run(12.0f);
    const RideStats& stats = *session->stats();
    ExpectNoCrash();
    const RideStats::Landing* landing = JumpLanding();
    ASSERT_NE(landing, nullptr);
    EXPECT_GT(landing->x, TestTrack::Mark("deckStart"));  // past the gap
    EXPECT_GT(landing->airTime, 0.7f);
    EXPECT_NEAR(landing->pitch, TestTrack::SlopeAt(landing->x), 12.0f);
    // The rear wheel was last off the lip: the climb ended on the rear wheel, then both came down.
    const std::vector<GroundedState>& states = stats.States();
    EXPECT_NE(std::find(states.begin(), states.end(), GroundedState::RearGrounded), states.end());
    EXPECT_EQ(states.back(), GroundedState::BothGrounded);
    EXPECT_GT(stats.X(), TestTrack::SlopeEndX() + 30.0f);  // rode on after the landing
    EXPECT_LT(std::abs(stats.Pitch()), 8.0f);
    EXPECT_LT(stats.MaxPlaneDrift(), 1e-3f);
}

TEST_F(Ride, AHeldLeanBackFlipsTheBikeInTheAir) {
    Begin(16.0f, RideScript::AirMode::Flip);
    session->Run(12.0f);
    const RideStats& stats = *session->stats();
    ExpectNoCrash();
    const RideStats::Landing* landing = JumpLanding();
    ASSERT_NE(landing, nullptr);
    EXPECT_GT(landing->rotation, 300.0f);  // a whole turn backwards, landed slightly nose down
    EXPECT_LT(landing->rotation, 400.0f);
    EXPECT_GT(stats.X(), TestTrack::SlopeEndX() + 30.0f);
    EXPECT_LT(std::abs(stats.Pitch()), 8.0f);
}

TEST_F(Ride, AFlipTooLongForItsAirIsGivenUpAtTheTakeOffAndLandedLevel) {
    Begin(16.0f, RideScript::AirMode::Flip);
    session->script()->flipDegrees = 720.0f;  // twice round: the gap's air time is far too short
    session->Run(12.0f);
    ExpectNoCrash();
    const auto& givenUp = session->script()->lastFlipGivenUp();
    ASSERT_TRUE(givenUp.has_value());
    EXPECT_GT(givenUp->x, TestTrack::KickerLipX() - 10.0f);
    EXPECT_LT(givenUp->airSeconds, 720.0f / RideScript::kFlipDegreesPerSecond + RideScript::kFlipSpareSeconds);
    const RideStats::Landing* landing = JumpLanding();
    ASSERT_NE(landing, nullptr);
    EXPECT_LT(std::abs(landing->rotation), 45.0f);  // held level, no turn begun
    EXPECT_GT(session->stats()->X(), TestTrack::SlopeEndX() + 30.0f);
}

TEST_F(Ride, LandingOnTheHeadCrashesOnce) {
    TestTrack::Build();
    CoreMX* core = Spawn({10.0f, 3.0f, 0.0f}, 180.0f);  // upside down, head first
    ASSERT_NE(core, nullptr);
    UIGameInputHandler::set_IsInput(true);
    int crashes = 0;
    core->AddCrashEvent(Delegate<void()>::Lambda([&crashes] { ++crashes; }));
    Animator* ragdoll = core->_crash->Animator.Get();
    ASSERT_NE(ragdoll, nullptr);
    Transform* head = ragdoll->transform()->Find("Pelvis/Torso/Head");
    ASSERT_NE(head, nullptr);
    float headHeightAtCrash = -1.0f;
    for (int i = 0; i < 100 && !core->IsCrash(); ++i) {
        const float before = head->position().y;
        Steps(1);
        if (core->IsCrash()) headHeightAtCrash = before;
    }
    ASSERT_TRUE(core->IsCrash());
    EXPECT_LT(headHeightAtCrash, 0.4f);  // it was the head meeting the ground, not the fall
    EXPECT_FALSE(UIGameInputHandler::IsInput());
    Steps(300);
    EXPECT_EQ(crashes, 1);
    // The rider left the bike: the ragdoll hangs under the vehicle's root and moves on its own.
    EXPECT_EQ(ragdoll->transform()->parent(), core->transform()->parent());
    for (Rigidbody* rb : ragdoll->gameObject()->GetComponentsInChildren<Rigidbody>(true))
        EXPECT_FALSE(rb->isKinematic()) << rb->gameObject()->name();
    EXPECT_FALSE(ragdoll->enabled());
    // The hips joint broke, and the bike's bodies settled and froze.
    EXPECT_EQ(core->GetComponent<ConfigurableJoint>(), nullptr);
    EXPECT_TRUE(core->rigidBody->isKinematic());

    // The next vehicle is put back 2.5 above the ground where the crash happened, though the track lies
    // in the plane z = 0.
    const Vector3 crashedAt = CrashMXController::LatestCrashPosition;
    EXPECT_NEAR(crashedAt.x, core->transform()->position().x, 3.0f);
    CoreMX* next = Spawn({0.0f, 0.0f, 0.0f});
    ASSERT_NE(next, nullptr);
    next->SpawnCorrection();
    const Vector3 root = next->transform()->parent()->position();
    EXPECT_NEAR(root.x, crashedAt.x, 1e-4f);
    EXPECT_NEAR(root.y, 2.5f, 1e-3f);
}

TEST_F(Ride, ABackflipOverRotatedIntoTheLandingCrashesAndTheRespawnedBikeRidesOn) {
    Begin(15.0f, RideScript::AirMode::Flip);
    session->script()->flipDegrees = 720.0f;  // still leaning back when the ground comes
    session->script()->levelAfterFlip = false;
    session->script()->giveUpShortFlip = false;
    RideScript* script = session->script();
    session->onRespawn = [script](CoreMX&) { script->airMode = RideScript::AirMode::Level; };
    session->Run(20.0f);
    ASSERT_EQ(session->respawns().size(), 1u);
    const RideSession::Respawn& r = session->respawns().front();
    EXPECT_GT(r.crashX, TestTrack::KickerLipX());
    EXPECT_GT(std::abs(r.crashPitch), 90.0f);  // on its back
    // The down-slope's respawn point on the deck took the rider back; the root 2.5 above the ground.
    EXPECT_NEAR(r.position.x, 104.0f, 1e-3f);
    EXPECT_NEAR(r.position.y, TestTrack::HeightAt(104.0f) + 2.5f, 0.05f);
    const RideStats& after = *session->stats();
    EXPECT_FALSE(after.Crashed());
    EXPECT_GT(after.Distance(), 50.0f);
    EXPECT_LT(std::abs(after.Pitch()), 8.0f);
    EXPECT_EQ(session->core()->CurrentGroundedState(), GroundedState::BothGrounded);
    EXPECT_TRUE(UIGameInputHandler::IsInput());
}

TEST(RideDeterminism, TheSameScriptedRideGivesTheSameResult) {
    auto once = [] {
        RuntimeSettings s;
        s.logToConsole = false;
        s.frameDeltaTime = ridetest::kDt;
        Runtime rt(s);
        UIGameInputHandler::set_IsInput(false);
        Input::Reset();
        auto session = RideSession::Start("1975");
        session->script()->targetSpeed = 14.0f;
        session->script()->airMode = RideScript::AirMode::Flip;
        session->Run(9.0f);
        const Vector3 p = session->core()->rigidBody->position();
        const float pitch = session->stats()->Pitch();
        session.reset();
        return std::vector<float>{p.x, p.y, pitch};
    };
    EXPECT_EQ(once(), once());
}

TEST_F(Ride, ARiderTooSlowForTheGapIsCaughtByTheFoamPit) {
    Begin(4.0f, RideScript::AirMode::Level);
    session->Run(40.0f);
    const RideStats& stats = *session->stats();
    // Short of the landing, in the pit against the landing's face, held there by the foam's drag.
    EXPECT_GT(stats.X(), TestTrack::KickerLipX());
    EXPECT_LT(stats.X(), TestTrack::LandingStartX() + 1.0f);
    EXPECT_FLOAT_EQ(session->core()->rigidBody->drag(), 200.0f);
    EXPECT_FLOAT_EQ(session->core()->FrontWheel->drag(), 200.0f);
    EXPECT_TRUE(GameObject::Find("Splash")->activeSelf());
}
