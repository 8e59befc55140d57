// The vehicle core's per-step torques and forces, input flag by input flag, on the ground and in the
// air, checked call by call against a recording body; the start-boost forces; the scrub decay.
#include <cmath>

#include "RidingTestSupport.h"

using namespace engine;
using namespace mx;
using ridetest::kDt;
using ridetest::RecordingBody;
using ridetest::RidingTest;

namespace {

// One row is the whole state of a single physics step together with what the core must ask of its
// body in that step. An empty torquesZ is itself an expectation: no torque at all may be added.
struct TorqueCase {
    const char* name;
    // These are the four values handed to SetFlags, in the same order, so a row reads as throttle,
    // brake, lean back, lean forward.
    bool accel, brake, back, forward;
    bool ground;
    Vector3 velocity;
    float spinZ;
    float pitchDegrees;
    std::vector<float> torquesZ;  // in the order the core adds them
    bool force;                   // the wheelie counter-force is added
    // The expected push grows with the square of the speed: with strength -5 the rows follow -5 *
    // 0.01 * speed squared. Velocity (4, -3) has speed 5 and gives -1.25, the same as (5, 0), so
    // the vertical part counts too; (0.5, 0.3) gives -5 * 0.01 * 0.34 = -0.017.
    float forceY;
};

// Tuning defaults: GroundedWeightFactor 45, WheelieWeightFactor 95, InAirRotationSpeed 82,
// WheelieStrength -5, RotateForwardInAirValue 30; dt 0.02. Bias = 82 * -10 * dt = -16.4.
const std::vector<TorqueCase>& Cases() {
    // How the torques arise: leaning back in the air gives 0.02 * 82 * (30 * 0.5 + 100) = 188.6,
    // and throttle alone an eighth of that, 23.575. Leaning forward gives 0.02 * 82 * -100 = -164,
    // braking half of it, and both are added when both are held. On the ground the factors are 95
    // * 100 * 0.02 = 190 for a wheelie and 45 * -100 * 0.02 = -90 for leaning forward. The 0.0
    // entries are the scrub torque, which is still added when its coefficient is zero, so it takes
    // a place in the list.
    static const std::vector<TorqueCase> cases = {
        {"AirLeanBack", false, false, true, false, false, {8, 0, 0}, 0.0f, 0.0f, {188.6f, 0.0f}, false, 0.0f},
        {"AirThrottleOnly",
         true,
         false,
         false,
         false,
         false,
         {8, 0, 0},
         0.0f,
         0.0f,
         {23.575f, 0.0f, -16.4f},
         false,
         0.0f},
        {"AirLeanBackAndThrottle", true, false, true, false, false, {8, 0, 0}, 0.0f, 0.0f, {188.6f, 0.0f}, false, 0.0f},
        {"AirLeanForward", false, false, false, true, false, {8, 0, 0}, 0.0f, 0.0f, {-164.0f, -16.4f}, false, 0.0f},
        {"AirBrake", false, true, false, false, false, {8, 0, 0}, 0.0f, 0.0f, {-82.0f, -16.4f}, false, 0.0f},
        {"AirLeanForwardAndBrake",
         false,
         true,
         false,
         true,
         false,
         {8, 0, 0},
         0.0f,
         0.0f,
         {-164.0f, -82.0f, -16.4f},
         false,
         0.0f},
        {"AirNothing", false, false, false, false, false, {8, 0, 0}, 0.0f, 0.0f, {-16.4f}, false, 0.0f},
        {"GroundWheelie", true, false, true, false, true, {5, 0, 0}, 0.0f, 0.0f, {190.0f}, true, -1.25f},
        {"GroundWheelieTooSlow", true, false, true, false, true, {0.5f, 0.3f, 0}, 0.0f, 0.0f, {}, true, -0.017f},
        {"GroundLeanBackNoThrottle", false, false, true, false, true, {4, -3, 0}, 0.0f, 0.0f, {}, true, -1.25f},
        {"GroundLeanForward", false, false, false, true, true, {5, 0, 0}, 0.0f, 0.0f, {-90.0f, -16.4f}, false, 0.0f},
        {"GroundBrakeOnly", false, true, false, false, true, {5, 0, 0}, 0.0f, 0.0f, {-16.4f}, false, 0.0f},
        {"GroundThrottleOnly", true, false, false, false, true, {5, 0, 0}, 0.0f, 0.0f, {-16.4f}, false, 0.0f},
        // The bias stops while the nose already falls fast, or beyond 34.9 deg up / 66.7 deg down.
        {"BiasOffWhileSpinningDown", false, false, false, false, false, {8, 0, 0}, -0.8f, 0.0f, {}, false, 0.0f},
        {"BiasOnJustAboveSpinLimit", false, false, false, false, false, {8, 0, 0}, -0.7f, 0.0f, {-16.4f}, false, 0.0f},
        {"BiasOffNoseHigh", false, false, false, false, true, {8, 0, 0}, 0.0f, 36.0f, {}, false, 0.0f},
        {"BiasOnNoseUp30", false, false, false, false, true, {8, 0, 0}, 0.0f, 30.0f, {-16.4f}, false, 0.0f},
        {"BiasOffNoseLow", false, false, false, false, true, {8, 0, 0}, 0.0f, -68.0f, {}, false, 0.0f},
        {"BiasOnNoseDown60", false, false, false, false, true, {8, 0, 0}, 0.0f, -60.0f, {-16.4f}, false, 0.0f},
    };
    return cases;
}

// Serves both the table-driven test and the plain TEST_F tests below. Only the former may call
// GetParam, as the latter have no parameter set.
class CoreTorques : public RidingTest, public ::testing::WithParamInterface<TorqueCase> {
protected:
    void SetUp() override {
        RidingTest::SetUp();
        Physics::set_autoSimulation(false);  // nothing moves: the sensors say what touches
        core = Spawn({0.0f, 5.0f, 0.0f});
        ASSERT_NE(core, nullptr);
        core->AI = true;
        body = std::make_shared<RecordingBody>();
        // Swapped in after the spawn, so nothing the vehicle did to its own body while being built
        // is in the record.
        core->set_body(body);
    }
    // Sets the wheel sensors by hand and runs one step so that IsGround follows them. That step is
    // a full core step: it adds calls to the record and fades the scrub coefficient, so a test
    // must allow for it.
    void SetGround(bool rear, bool front) {
        core->_ground->RearWheel()->IsGrounded = rear;
        core->_ground->FrontWheel()->IsGrounded = front;
        Steps(1);  // the ground controller takes the sensors in
    }
    // The flags hold until the next call; several steps can run on one setting.
    void SetFlags(bool accel, bool brake, bool back, bool forward) {
        core->isAccelButtonPressed = accel;
        core->isStopButtonPressed = brake;
        core->isMassBackButtonPressed = back;
        core->isMassForwardButtonPressed = forward;
    }
    // One physics step with a clean record.
    void Step() {
        // Cleared before the step and not after it, so the calls stay readable until the next
        // Step.
        body->calls.clear();
        Steps(1);
    }

    CoreMX* core = nullptr;
    std::shared_ptr<RecordingBody> body;
};

}  // namespace

TEST_P(CoreTorques, AddsTheTorquesOfTheInputState) {
    const TorqueCase& c = GetParam();
    // The ground state comes first because settling it costs a step; the flags and the body's
    // motion are set afterwards, so only the measured step sees them.
    SetGround(c.ground, c.ground);
    ASSERT_EQ(core->IsGround(), c.ground);
    SetFlags(c.accel, c.brake, c.back, c.forward);
    body->v = c.velocity;
    body->w = Vector3(0.0f, 0.0f, c.spinZ);
    body->q = QuaternionMath::Euler(0.0f, 0.0f, c.pitchDegrees);
    body->p = Vector3(0.0f, 5.78f, 0.0f);
    Step();

    const std::vector<float> torques = body->TorquesZ();
    // The sizes must match before the loop indexes both lists; this also catches an extra or a
    // missing torque.
    ASSERT_EQ(torques.size(), c.torquesZ.size());
    for (std::size_t i = 0; i < torques.size(); ++i) EXPECT_NEAR(torques[i], c.torquesZ[i], 1e-3f) << "torque " << i;
    // The core multiplies by dt itself yet still adds everything in Force mode. A torque about x
    // or y would tip the bike out of its riding plane, so those parts must be exactly zero.
    for (const RecordingBody::Call& call : body->calls) {
        EXPECT_EQ(call.mode, ForceMode::Force);
        if (call.kind == RecordingBody::Call::Kind::Torque) {
            EXPECT_EQ(call.value.x, 0.0f);
            EXPECT_EQ(call.value.y, 0.0f);
        }
    }
    int forces = 0;
    for (const RecordingBody::Call& call : body->calls) {
        if (call.kind != RecordingBody::Call::Kind::ForceAtPosition) continue;
        ++forces;
        EXPECT_NEAR(call.value.y, c.forceY, 1e-4f);
        EXPECT_NEAR(call.value.x, 0.0f, 1e-6f);
        // Pushed at the front wheel, half a metre below its centre, in the body's plane.
        const Vector3 front = core->FrontWheel->position();
        EXPECT_NEAR(call.position.x, front.x, 1e-5f);
        EXPECT_NEAR(call.position.y, front.y - 0.5f, 1e-5f);
        EXPECT_NEAR(call.position.z, body->p.z, 1e-6f);
    }
    // The loop above passes when no force was recorded, so the count is what proves that the force
    // is there, once, or absent.
    EXPECT_EQ(forces, c.force ? 1 : 0);
}

// The row's name becomes the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Riding, CoreTorques, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TorqueCase>& i) { return std::string(i.param.name); });

// With just the front wheel down, leaning forward must give the ground torque of -90 and not the
// air torque of -164.
TEST_F(CoreTorques, OneWheelDownCountsAsOnTheGround) {
    SetGround(false, true);
    SetFlags(false, false, false, true);
    Step();
    EXPECT_EQ(body->TorquesZ(), (std::vector<float>{-90.0f, -16.4f}));
}

TEST_F(CoreTorques, LinkedTuningValuesAreReadAtEveryStep) {
    float spin = 100.0f;
    // The getter captures spin by reference, so changing the variable between steps changes what
    // the core reads without linking again.
    core->LinkGetterVehicleValueByName(
        [&spin](const std::string& id, const std::string& name) -> std::optional<TuningValue> {
            if (id == "1975" && name == "InAirRotationSpeed") return spin;
            if (name == "RotateForwardInAirValue") return 10;  // an int: not a float, so the default 30 holds
            return std::nullopt;
        });
    SetGround(false, false);
    SetFlags(false, false, false, true);
    Step();
    // 0.02 * 100 * -100 = -200, where the default of 82 would have given -164.
    EXPECT_NEAR(body->TorquesZ()[0], -200.0f, 1e-3f);
    spin = 0.0f;  // a stored 0 is used as 0
    Step();
    // The bias scales with the same rotation speed, so both torques vanish; falling back to the
    // default would show as -164 and -16.4.
    EXPECT_EQ(body->TorquesZ(), (std::vector<float>{0.0f, 0.0f}));
    SetFlags(false, false, true, false);
    spin = 100.0f;
    Step();
    // Leaning back brings in RotateForwardInAirValue: the default 30 gives 230, while taking the
    // int 10 would give 210.
    EXPECT_NEAR(body->TorquesZ()[0], 0.02f * 100.0f * (30.0f * 0.5f + 100.0f), 1e-3f);
}

TEST_F(CoreTorques, ScrubTorqueFadesEveryStepEvenWhenCrashed) {
    core->ScrubEffectorCoef = 3.0f;
    core->ScrubEffectorDamp = 7.0f;
    core->currentScrubCoef = 1.0f;
    SetGround(false, false);  // this step already fades it once
    // A damp of 7 over a step of 0.02 takes away 0.14, leaving 0.86 of the coefficient.
    EXPECT_NEAR(core->currentScrubCoef, 0.86f, 1e-5f);
    SetFlags(false, false, true, false);
    Step();
    const float coef = 0.86f * 0.86f;
    EXPECT_NEAR(core->currentScrubCoef, coef, 1e-5f);
    const std::vector<float> t = body->TorquesZ();
    ASSERT_EQ(t.size(), 2u);
    // The torque uses the coefficient as already faded in this step: 3 * 0.7396 * 0.02 * 82 * -15
    // is about -54.6. It follows the lean torque, hence index 1.
    EXPECT_NEAR(t[1], 3.0f * coef * 0.02f * 82.0f * (30.0f * -0.5f), 1e-3f);

    // A crash stops every torque and force, but the fade goes on, from about 0.74 to 0.64.
    core->_crash->isCrash = true;
    Step();
    EXPECT_TRUE(body->calls.empty());
    EXPECT_NEAR(core->currentScrubCoef, coef * 0.86f, 1e-5f);
}

TEST_F(CoreTorques, StartBoostKicksEverySecondStepUntilAWheelie) {
    SetGround(true, true);
    SetFlags(true, false, true, false);
    body->v = Vector3(6.0f, 0.0f, 0.0f);
    // Read once for all four rounds: no step runs in the loop and simulation is off, so the wheel
    // stays where it is.
    const Vector3 front = core->FrontWheel->position();
    std::vector<ForceMode> kinds;
    for (int i = 0; i < 4; ++i) {
        body->calls.clear();
        core->AccelerationEffect(2.0f, 3.0f, -40.0f);
        // Each call must make exactly one request, either the kick or the force down, never both;
        // the checks below index the first entry.
        ASSERT_EQ(body->calls.size(), 1u);
        ASSERT_EQ(body->calls[0].kind, RecordingBody::Call::Kind::ForceAtPosition);
        kinds.push_back(body->calls[0].mode);
        if (i == 0) {
            EXPECT_EQ(body->calls[0].mode, ForceMode::Impulse);
            EXPECT_NEAR(body->calls[0].value.y, 6.0f, 1e-6f);
            EXPECT_NEAR(body->calls[0].position.x, front.x + 1.0f, 1e-5f);
            EXPECT_NEAR(body->calls[0].position.y, front.y, 1e-5f);
        }
        if (i == 1) {
            // Both wheels down and no kick ready: the force down at the effect point.
            EXPECT_EQ(body->calls[0].mode, ForceMode::Force);
            EXPECT_NEAR(body->calls[0].value.y, -40.0f, 1e-5f);
            EXPECT_NEAR(glm::length(body->calls[0].position - core->AccelerationEffectVector->position()), 0.0f, 1e-5f);
        }
    }
    // Kick, force down, kick, force down: the kick re-arms every other step.
    EXPECT_EQ(kinds,
              (std::vector<ForceMode>{ForceMode::Impulse, ForceMode::Force, ForceMode::Impulse, ForceMode::Force}));

    // Too slow: nothing at all; releasing the throttle re-arms without a force.
    body->calls.clear();
    // The speed here is about 0.64, below what the boost needs, although throttle and lean back
    // are still held.
    body->v = Vector3(0.5f, 0.4f, 0.0f);
    core->AccelerationEffect(2.0f, 3.0f, -40.0f);
    EXPECT_TRUE(body->calls.empty());
    body->v = Vector3(6.0f, 0.0f, 0.0f);
    SetFlags(false, false, true, false);
    // Cleared by hand so that the true seen afterwards can only come from the call made with the
    // throttle released.
    core->_helpWheelieReady = false;
    core->AccelerationEffect(2.0f, 3.0f, -40.0f);
    EXPECT_TRUE(body->calls.empty());
    EXPECT_TRUE(core->_helpWheelieReady);
}
