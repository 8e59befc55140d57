// The drive, brake, stoppie and wheelie rules step by step on a vehicle whose physics stands still:
// the wheel sensors say what touches and the test sets the riding flags itself.
#include <cmath>

#include "AbilitiesTestSupport.h"
#include "engine/physics/SphereCollider.h"
#include "src/riding/WheelieMXAbility.h"
#include "src/riding/abilities/BrakeMXAbility.h"
#include "src/riding/abilities/StoppieMXAbility.h"

using namespace engine;
using namespace mx;
using abilitytest::DriveRules;
using abilitytest::kDt;
using abilitytest::RecordingBody;

namespace {

// The base mask the cases below build on. It has to lack FreezePositionX, FreezePositionY and
// FreezeRotationZ: the tests add those bits to it and then look for them, so a mask that already
// held one could not show a difference.
constexpr RigidbodyConstraints kPlane = static_cast<RigidbodyConstraints>(56);
constexpr RigidbodyConstraints kHeld = kPlane | RigidbodyConstraints::FreezePositionX;

// Looks at the Z rotation bit alone, so the other constraints on a wheel do not affect the answer.
bool Locked(const Rigidbody& rb) {
    return HasFlag(rb.constraints(), RigidbodyConstraints::FreezeRotationZ);
}

// ---------------------------------------------------------------------------------------------
// Drive

class Gate : public MoveMXAbility::IDriveGate {
public:
    // The answers are fixed at construction, so one gate stands for one row of the case table.
    Gate(bool tutorial, bool allow, bool enabled) : tutorial_(tutorial), allow_(allow), enabled_(enabled) {}
    bool IsTutorialScene() const override { return tutorial_; }
    bool AllowWheelsAccelleration() const override { return allow_; }
    bool AccelerationEnabled() const override { return enabled_; }

private:
    bool tutorial_, allow_, enabled_;
};

// With `gate` false no gate is installed, and `tutorial`, `allow` and `enabled` of that row have
// no effect.
struct GateCase {
    const char* name;
    bool gate, tutorial, allow, enabled, finished;
    RigidbodyConstraints expected;  // the body's constraints after a step with the accelerator held
};

class DriveGates : public DriveRules, public ::testing::WithParamInterface<GateCase> {};

}  // namespace

TEST_P(DriveGates, TheAcceleratorDrivesOrHoldsTheBike) {
    const GateCase& c = GetParam();
    if (c.gate) MoveMXAbility::set_DriveGate(std::make_shared<Gate>(c.tutorial, c.allow, c.enabled));
    core->set_IsFinished(c.finished);
    // The marker equals neither expected result: driving leaves kPlane and holding leaves kHeld,
    // both without FreezePositionY. If the marker is still there after the step, the drive did not
    // write the constraints at all, which is what the finished rider's row expects.
    const RigidbodyConstraints marker = kPlane | RigidbodyConstraints::FreezePositionY;
    core->rigidBody->set_constraints(marker);
    SetFlags(true, false, false, false);
    Step();
    EXPECT_EQ(static_cast<int>(core->rigidBody->constraints()), static_cast<int>(c.expected));
}

// The rows cross the two switches to show which one counts. In a race `allow` decides: the held
// row has `enabled` true. In a tutorial `enabled` decides: the held row has `allow` true. The
// finished row has a gate that would let a race bike drive, so its untouched marker comes from the
// finished state.
INSTANTIATE_TEST_SUITE_P(
    Riding, DriveGates,
    ::testing::Values(GateCase{"NoGateDrives", false, false, false, false, false, kPlane},
                      GateCase{"RaceBeforeTheGreenLightHolds", true, false, false, true, false, kHeld},
                      GateCase{"RaceAfterTheGreenLightDrives", true, false, true, false, false, kPlane},
                      GateCase{"TutorialEnabledDrives", true, true, false, true, false, kPlane},
                      GateCase{"TutorialDisabledHolds", true, true, true, false, false, kHeld},
                      GateCase{"FinishedRiderIsLeftAlone", true, false, true, true, true,
                               kPlane | RigidbodyConstraints::FreezePositionY}),
    [](const ::testing::TestParamInfo<GateCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------------
// Brake

namespace {

struct BrakeCase {
    const char* name;
    bool brake, forward, rearDown, frontDown;
    // Spin about Z in rad/s before the measured step; `frontSpinAfter` is the value one step
    // later.
    float frontSpin;
    bool rearLocked, frontLocked;
    float frontSpinAfter;
    bool brakeEffect;
};

class BrakeSteps : public DriveRules, public ::testing::WithParamInterface<BrakeCase> {};

}  // namespace

TEST_P(BrakeSteps, LocksAndWearsDownTheWheels) {
    const BrakeCase& c = GetParam();
    // SetGround runs a step of its own, so it comes before the wheels are prepared. Done later, it
    // would brake or free them once more and the spin would be off by a step.
    SetGround(c.rearDown, c.frontDown);
    SetFlags(false, c.brake, false, c.forward);
    // The rear wheel starts locked, so a free one shows that the brake let it go; the front one only
    // locks for a finished rider.
    core->RearWheel->set_constraints(kPlane | RigidbodyConstraints::FreezeRotationZ);
    core->FrontWheel->set_constraints(kPlane);
    core->FrontWheel->set_angularVelocity(Vector3(0.0f, 0.0f, c.frontSpin));
    Step();
    EXPECT_EQ(Locked(*core->RearWheel), c.rearLocked);
    EXPECT_EQ(Locked(*core->FrontWheel), c.frontLocked);
    EXPECT_NEAR(core->FrontWheel->angularVelocity().z, c.frontSpinAfter, 1e-5f);
    EXPECT_EQ(core->isBrakeEffect, c.brakeEffect);
}

// One step of plain braking moves the front spin 0.05 towards zero (-10 to -9.95), and braking
// with lean forward moves it 0.3 (-10 to -9.7). A spin of 0.02 ends at exactly 0. The brake effect
// needs the brake held, both wheels down and enough front spin: -10 gives it, -0.4 does not.
INSTANTIATE_TEST_SUITE_P(
    Riding, BrakeSteps,
    ::testing::Values(
        BrakeCase{"NoBrakeFreesBothWheels", false, false, true, true, -10.0f, false, false, -10.0f, false},
        BrakeCase{"BrakeLocksTheRearAndSlowsTheFront", true, false, true, true, -10.0f, true, false, -9.95f, true},
        BrakeCase{"BrakeOnASlowFrontWheelIsNoBrakeEffect", true, false, true, true, -0.4f, true, false, -0.35f, false},
        BrakeCase{"BrakeOnOneWheelIsNoBrakeEffect", true, false, true, false, -10.0f, true, false, -9.95f, false},
        BrakeCase{"BrakeStopsAtZeroSpin", true, false, true, true, 0.02f, true, false, 0.0f, false},
        BrakeCase{"StoppieBrakeIsStronger", true, true, true, true, -10.0f, true, false, -9.7f, true},
        BrakeCase{"StoppieBrakeOnTheFrontWheel", true, true, false, true, -10.0f, true, false, -9.7f, false},
        BrakeCase{"StoppieBrakeWithTheFrontInTheAirFreesBoth", true, true, true, false, -10.0f, false, false, -10.0f,
                  false}),
    [](const ::testing::TestParamInfo<BrakeCase>& i) { return std::string(i.param.name); });

TEST_F(DriveRules, AFinishedRiderIsBrakedToAStop) {
    SetGround(true, true);
    core->set_IsFinished(true);
    core->rigidBody->set_constraints(kPlane);
    SetFlags(true, true, false, true);  // nothing the rider holds matters any more
    // Set on the real rigidbody, not on the recording body. Automatic simulation is off, so
    // gravity and contacts add nothing and the changes below come from the step's own code.
    core->rigidBody->set_velocity(Vector3(10.0f, 2.0f, 0.0f));
    core->rigidBody->set_angularVelocity(Vector3(0.0f, 0.0f, 1.5f));
    Step();
    // Each step keeps 80 % of the velocity: x goes 10, 8, 6.4. The spin loses 40 * kDt per step,
    // so with 0.02 s steps 1.5 becomes 0.7, and the second step would reach -0.1 but stops at 0.
    EXPECT_NEAR(core->rigidBody->velocity().x, 8.0f, 1e-4f);
    EXPECT_NEAR(core->rigidBody->velocity().y, 1.6f, 1e-4f);
    EXPECT_NEAR(core->rigidBody->angularVelocity().z, 1.5f - 40.0f * kDt, 1e-4f);
    EXPECT_TRUE(Locked(*core->RearWheel));
    EXPECT_TRUE(Locked(*core->FrontWheel));
    Step();
    EXPECT_NEAR(core->rigidBody->velocity().x, 6.4f, 1e-4f);
    EXPECT_EQ(core->rigidBody->angularVelocity().z, 0.0f);  // not below 0
    // The drive held back and the stoppie stayed out of it.
    EXPECT_EQ(static_cast<int>(core->rigidBody->constraints()), static_cast<int>(kPlane));
    // Brake and lean forward are still held, and front wheel only is the contact that starts a
    // stoppie for a rider who has not finished.
    SetGround(false, true);
    EXPECT_FALSE(core->GetComponent<StoppieMXAbility>()->IsStoppie());
}

// ---------------------------------------------------------------------------------------------
// Stoppie

namespace {

class Stoppie : public DriveRules {
protected:
    void SetUp() override {
        DriveRules::SetUp();
        stoppie = core->GetComponent<StoppieMXAbility>();
        ASSERT_NE(stoppie, nullptr);
        body->v = Vector3(10.0f, -2.0f, 0.0f);  // downhill, 36.7 km/h; |vx| + |vy| = 12
    }
    // Hangs a free 10 kg probe in the rear fork's place for one step and answers the force it was given.
    Vector3 RearForkForceOfOneStep() {
        // The force cannot be read back from a rigidbody, so it is worked out from the speed it
        // gives a known mass. Gravity is off so that nothing else adds to that speed.
        GameObject* go = GameObject::Create("Probe");
        go->transform()->set_position(Vector3(0.0f, 50.0f, 0.0f));
        auto* probe = go->AddComponent<Rigidbody>();
        probe->set_mass(10.0f);
        probe->set_useGravity(false);
        go->AddComponent<SphereCollider>()->set_radius(0.1f);
        Ref<Rigidbody> fork = core->RearFork;
        core->RearFork = probe;
        Step();
        // Automatic simulation is off in this fixture, so the force given during the step takes
        // effect in this one call.
        Physics::Simulate(kDt);
        // The real fork goes back before the probe is destroyed, so the core does not keep
        // pointing at a destroyed body.
        core->RearFork = fork;
        // Force is mass times speed gained over time: a lift of 460 on 10 kg gives 0.92 m/s in
        // 0.02 s, and 0.92 * 10 / 0.02 is 460 again.
        const Vector3 force = probe->velocity() * 10.0f / kDt;
        Object::DestroyImmediate(go);
        return force;
    }
    StoppieMXAbility* stoppie = nullptr;
};

}  // namespace

TEST_F(Stoppie, TheLiftGrowsWithTheSpeed) {
    // The length of the velocity, the downhill part too: factor lerp(0.4, 1, 36.713 / 60) = 0.7671;
    // 0.7672 * 50 * 12.
    EXPECT_NEAR(stoppie->CurrentStoppieForce(), 460.28f, 1e-2f);
    // The factor stops growing at 60 km/h, so this is 1 * 50 * 25 = 1250.
    body->v = Vector3(25.0f, 0.0f, 0.0f);  // 90 km/h: the full factor
    EXPECT_NEAR(stoppie->CurrentStoppieForce(), 1250.0f, 1e-2f);
    // The factor is still 0.4 at standstill; the zero comes from the |vx| + |vy| it is multiplied
    // by.
    body->v = Vector3(0.0f);
    EXPECT_EQ(stoppie->CurrentStoppieForce(), 0.0f);
}

TEST_F(Stoppie, BrakeAndLeanForwardOnBothWheelsPushTheRearUpAndBack) {
    SetGround(true, true);
    SetFlags(false, true, false, true);
    const Vector3 f = RearForkForceOfOneStep();
    // The lift is applied in full on each axis, backwards and upwards, not split between them. The
    // tolerance is wider than above because the value went through the simulation.
    EXPECT_NEAR(f.x, -460.3f, 1.0f);
    EXPECT_NEAR(f.y, 460.3f, 1.0f);
    EXPECT_NEAR(f.z, 0.0f, 1e-3f);
    SetFlags(false, true, false, false);  // the brake alone lifts nothing
    EXPECT_NEAR(glm::length(RearForkForceOfOneStep()), 0.0f, 1e-3f);
}

TEST_F(Stoppie, AStoppieEndsOnBothWheelsAndWaitsForLeanForwardToBeReleased) {
    // The flags are set before SetGround because its step is the one in which the ability sees
    // brake, lean and front wheel only together.
    SetFlags(false, true, false, true);
    SetGround(false, true);
    EXPECT_TRUE(stoppie->IsStoppie());
    EXPECT_NEAR(glm::length(RearForkForceOfOneStep()), 0.0f, 1e-3f);  // once up, nothing more lifts it

    SetFlags(false, false, false, true);  // brake released: the helper brings the rear down
    Step();
    // Read before the next Step, which clears the recorded calls. The value is searched for
    // because other torques may be recorded in the same step.
    const std::vector<float> torques = body->TorquesZ();
    EXPECT_NE(std::find(torques.begin(), torques.end(), 15.0f), torques.end());

    // Landing with both still held ends the stoppie and also clears its readiness. A step with
    // lean forward released restores readiness, and the next lean lifts again.
    SetFlags(false, true, false, true);
    SetGround(true, true);
    EXPECT_FALSE(stoppie->IsStoppie());
    EXPECT_FALSE(stoppie->IsStoppieReady());
    EXPECT_NEAR(glm::length(RearForkForceOfOneStep()), 0.0f, 1e-3f);  // still leaning forward: no new lift
    SetFlags(false, true, false, false);
    Step();
    EXPECT_TRUE(stoppie->IsStoppieReady());
    SetFlags(false, true, false, true);
    EXPECT_GT(RearForkForceOfOneStep().y, 400.0f);
}

// ---------------------------------------------------------------------------------------------
// Wheelie

namespace {

class Wheelie : public DriveRules {
protected:
    // One wheel down on flat ground, the bike pitched, the rear wheel spinning at `spin`.
    void Ride(bool rear, bool front, float pitchDegrees, float spin = -10.0f) {
        // Pitch, normals and spin are in place before SetGround, whose step already evaluates
        // them. That step also counts towards the length of the wheelie, so Ride plus Hold(10) is
        // 11 steps.
        body->q = QuaternionMath::Euler(0.0f, 0.0f, pitchDegrees);
        core->_ground->RearWheel()->set_LastHitNormal(Vector3(0.0f, 1.0f, 0.4f));  // z does not count
        core->_ground->FrontWheel()->set_LastHitNormal(Vector3(0.0f, 1.0f, 0.0f));
        core->RearWheel->set_angularVelocity(Vector3(0.0f, 0.0f, spin));
        SetGround(rear, front);
    }
    // Steps with the rear wheel kept at its spin (the brake may not touch it: nothing is held).
    void Hold(int steps, float spin = -10.0f) {
        // The spin is written before every step, so a test that rides with another spin has to
        // pass it here too, or the default of -10 replaces it.
        for (int i = 0; i < steps; ++i) {
            core->RearWheel->set_angularVelocity(Vector3(0.0f, 0.0f, spin));
            Steps(1);
        }
    }
    WheelieMXAbility* wheelie() const { return core->GetComponent<WheelieMXAbility>(); }
};

}  // namespace

TEST_F(Wheelie, AWheelieIsAnnouncedAfterItHasLastedOnTheRearWheel) {
    Ride(true, false, 20.0f);
    EXPECT_TRUE(wheelie()->IsWheelie());
    // With 0.02 s steps this makes 0.22 s and nothing is announced yet; ten more steps make 0.42
    // s, past the limit. Held frames are counted from the start, without waiting for the
    // announcement.
    Hold(10);
    EXPECT_TRUE(trickLog.started.empty());
    Hold(10);
    EXPECT_EQ(trickLog.started, std::vector<std::string>{"Wheelie"});
    EXPECT_GE(trickLog.held["Wheelie"], 20);
    Hold(30);
    EXPECT_EQ(trickLog.started.size(), 1u);  // announced once per wheelie
}

TEST_F(Wheelie, AWheelieOfAFifthOfASecondStartsNoTrickButWasHeld) {
    Ride(true, false, 20.0f);
    Hold(9);
    // The count is kept to show that it stands still once both wheels are down.
    const int held = trickLog.held["Wheelie"];
    EXPECT_GE(held, 9);
    SetGround(true, true);
    EXPECT_FALSE(wheelie()->IsWheelie());
    Hold(30);
    EXPECT_TRUE(trickLog.started.empty());
    EXPECT_EQ(trickLog.held["Wheelie"], held);
}

TEST_F(Wheelie, AStoppieIsAnnouncedOnTheFrontWheel) {
    // No brake or lean is held here: contact on the front wheel and a nose-down pitch are enough
    // for the trick.
    Ride(false, true, -20.0f);
    Hold(20);
    EXPECT_EQ(trickLog.started, std::vector<std::string>{"Stoppie"});
    EXPECT_GT(trickLog.held["Stoppie"], 0);
}

TEST_F(Wheelie, ASmallTiltOrASlowWheelIsNoHeldWheelie) {
    Ride(true, false, 12.0f);  // below 15 degrees
    Hold(20);
    EXPECT_FALSE(wheelie()->IsWheelie());
    EXPECT_TRUE(trickLog.started.empty());
    EXPECT_TRUE(trickLog.held.empty());

    // The first half left both logs empty, so they need no reset. Starting a trick does not depend
    // on the wheel's spin, but counting held frames does.
    Ride(true, false, 25.0f, -1.0f);  // recognised, but the rear wheel hardly turns
    Hold(20, -1.0f);
    EXPECT_EQ(trickLog.started, std::vector<std::string>{"Wheelie"});
    EXPECT_TRUE(trickLog.held.empty());
}

TEST_F(Wheelie, ACrashEndsTheWheelieBeforeItIsAnnounced) {
    Ride(true, false, 20.0f);
    Hold(5);
    // Six steps in, well before the announcement. The next step lets the ability see the flag, and
    // the 20 after it would be long enough to announce a wheelie that was still running.
    core->_crash->isCrash = true;
    Hold(1);
    EXPECT_FALSE(wheelie()->IsWheelie());
    Hold(20);
    EXPECT_TRUE(trickLog.started.empty());
}

TEST_F(Wheelie, WithoutACatalogueTheTrickIsReportedAsMinusOne) {
    // Without the getter the name cannot be turned into an index, yet the start is still reported,
    // with -1. The test adds its own listener because the shared log would store that index as
    // "?".
    core->LinkGetterTrickIndexByName(nullptr);
    std::vector<int> indexes;
    core->AddStartTrickEvent(Delegate<void(int)>::Lambda([&indexes](int i) { indexes.push_back(i); }));
    Ride(true, false, 20.0f);
    Hold(20);
    EXPECT_EQ(indexes, std::vector<int>{-1});
    EXPECT_TRUE(log->Contains(LogType::Warning, "no trick catalogue"));
}
