// Joints: hinge spring, configurable joint springs, limits, breaking, frames and connected bodies.
#include "PhysicsTestSupport.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"

using namespace engine;
using phystest::kDt;
using phystest::PhysicsTest;
using phystest::Recorder;

// Builds a joint on one or two bodies, steps until the motion has settled, and compares angles,
// sag, drift or force with values worked out from the settings. A joint without a connected body
// holds its body to the world; with one, the two bodies keep their relation while they move.
// Several tests then change a setting on the settled joint and step again, to show that the
// running constraint follows. The parameterised suites repeat one scenario over springs, masses or
// break forces.
TEST_F(PhysicsTest, AHingeSpringBringsTheBodyBackToItsTargetAngle) {
    Rigidbody* arm = Crate({0.0f, 0.0f, 0.0f}, {2.0f, 0.2f, 0.2f});
    arm->set_useGravity(false);
    auto* hinge = arm->gameObject()->AddComponent<HingeJoint>();
    hinge->set_axis({0.0f, 0.0f, 1.0f});
    // The arm is 2 long and centred on the origin, so this is its left end and the pivot lies at
    // (-1, 0, 0) in the world.
    hinge->set_anchor({-1.0f, 0.0f, 0.0f});
    hinge->set_useSpring(true);
    // The values are stiffness 20, damping 2 and a target of 30 degrees.
    hinge->set_spring(JointSpring{20.0f, 2.0f, 30.0f});
    // One step is enough to show that the angle counts from the starting pose and that the spring
    // does not snap to its target.
    Steps(1);
    EXPECT_NEAR(hinge->angle(), 0.0f, 0.5f);
    Steps(300);
    EXPECT_NEAR(hinge->angle(), 30.0f, 1.0f);
    EXPECT_NEAR(hinge->velocity(), 0.0f, 1.0f);
    // Knocked away, it swings back to the target; the pivot stays at the anchor.
    arm->set_angularVelocity({0.0f, 0.0f, -5.0f});
    Steps(300);
    EXPECT_NEAR(hinge->angle(), 30.0f, 1.0f);
    // Carries the local anchor into the world and measures how far it has drifted from the place
    // where the pivot began.
    EXPECT_NEAR(glm::length(arm->transform()->TransformPoint({-1.0f, 0.0f, 0.0f}) - Vector3(-1.0f, 0.0f, 0.0f)), 0.0f,
                0.01f);
}

TEST_F(PhysicsTest, HingeLimitsHoldTheAngle) {
    Rigidbody* arm = Crate({0.0f, 0.0f, 0.0f}, {2.0f, 0.2f, 0.2f});
    auto* hinge = arm->gameObject()->AddComponent<HingeJoint>();
    hinge->set_axis({0.0f, 0.0f, 1.0f});
    hinge->set_anchor({-1.0f, 0.0f, 0.0f});
    hinge->set_useLimits(true);
    hinge->set_limits(JointLimits{-20.0f, 20.0f});
    Steps(200);  // gravity pulls the free end down against a limit
    // Taking the absolute value leaves open in which direction the angle counts; what matters is
    // that the arm stops at a limit of 20 and does not hang straight down.
    EXPECT_NEAR(std::abs(hinge->angle()), 20.0f, 1.5f);
}

namespace {

// A joint to the world that leaves the body only its vertical travel.
ConfigurableJoint* VerticalOnlyJoint(Rigidbody& body) {
    // No connected body is set, so the joint holds to the world. The motion along y is left to the
    // caller, who chooses Free or Limited before the first step.
    auto* joint = body.gameObject()->AddComponent<ConfigurableJoint>();
    joint->set_xMotion(ConfigurableJointMotion::Locked);
    joint->set_zMotion(ConfigurableJointMotion::Locked);
    joint->set_angularXMotion(ConfigurableJointMotion::Locked);
    joint->set_angularYMotion(ConfigurableJointMotion::Locked);
    joint->set_angularZMotion(ConfigurableJointMotion::Locked);
    return joint;
}

}  // namespace

// Damping is not a field, because the test derives it from k and mass and a case cannot hold a
// mismatched value.
struct SpringCase {
    bool useDrive;  // drive on y, or a zero linear limit made soft by the limit spring
    float k;
    float mass;
};

class LinearSpringTable : public PhysicsTest, public ::testing::WithParamInterface<SpringCase> {};

TEST_P(LinearSpringTable, AConfigurableJointSpringHoldsAMassWhereKxEqualsMg) {
    const SpringCase c = GetParam();
    Rigidbody* weight = Ball({0.0f, 5.0f, 0.0f}, 0.2f, c.mass);
    auto* joint = VerticalOnlyJoint(*weight);
    if (c.useDrive) {
        joint->set_yMotion(ConfigurableJointMotion::Free);
        // A damper of 2 * sqrt(k * m) is critical damping, which lets the weight settle without
        // swinging: for k = 500 and mass 5 it is 100. The infinite maximum keeps the force from
        // being clipped.
        joint->set_yDrive(JointDrive{c.k, 2.0f * std::sqrt(c.k * c.mass), Mathf::Infinity});
    } else {
        joint->set_yMotion(ConfigurableJointMotion::Limited);
        // With a limit of zero any movement along y is already outside it, so the limit spring
        // acts from the starting point like an ordinary spring.
        joint->set_linearLimit(SoftJointLimit{0.0f});
        joint->set_linearLimitSpring(SoftJointLimitSpring{c.k, 2.0f * std::sqrt(c.k * c.mass)});
    }
    Steps(400);
    const float sag = 5.0f - weight->position().y;
    // At rest the spring force equals the weight, so x = m * g / k. For mass 10 and k = 785 that
    // is 98.1 / 785, about 0.125, and the 2 % tolerance is about 0.0025.
    const float expected = c.mass * 9.81f / c.k;
    EXPECT_NEAR(sag, expected, expected * 0.02f);
    // The locked axes must hold too; a joint that let the weight slip sideways would fail here.
    EXPECT_NEAR(weight->position().x, 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Physics, LinearSpringTable,
                         ::testing::Values(SpringCase{false, 785.0f, 10.0f}, SpringCase{false, 200.0f, 2.0f},
                                           SpringCase{true, 500.0f, 5.0f}));

// A drive too stiff for a step is capped at mass / dt^2, so it holds any weight g * dt^2 low; the cap
// follows a change of mass on a joint that has settled.
class CappedDriveTable : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(CappedDriveTable, TheCapFollowsTheMassOfASettledBody) {
    Rigidbody* weight = Ball({0.0f, 5.0f, 0.0f}, 0.2f, 1.0f);
    auto* joint = VerticalOnlyJoint(*weight);
    joint->set_yMotion(ConfigurableJointMotion::Free);
    // Uncapped, a stiffness of a million would let 1 kg sag only about 0.00001. The test expects g
    // * dt^2 instead, since mass cancels out of m * g / (m / dt^2).
    joint->set_yDrive(JointDrive{1.0e6f, 1.0e4f, Mathf::Infinity});
    const float sag = 9.81f * kDt * kDt;
    Steps(300);
    EXPECT_NEAR(5.0f - weight->position().y, sag, sag * 0.1f);
    // If the cap still belonged to the old mass of 1, a body of 10 would sag ten times as far as
    // expected.
    weight->set_mass(GetParam());
    weight->WakeUp();
    Steps(300);
    EXPECT_NEAR(5.0f - weight->position().y, sag, sag * 0.1f) << "mass " << GetParam();
}

// One mass is below the starting 1.0 and one above it, so the cap has to move both ways.
INSTANTIATE_TEST_SUITE_P(Physics, CappedDriveTable, ::testing::Values(0.1f, 10.0f));

TEST_F(PhysicsTest, APositionDriveMovesTheBodyAgainstItsTarget) {
    Rigidbody* rider = Ball({0.0f, 5.0f, 0.0f}, 0.2f, 1.0f);
    rider->set_useGravity(false);
    auto* joint = rider->gameObject()->AddComponent<ConfigurableJoint>();
    // Gravity is off, so the drive is the only force. Its damper of 40 is critical for stiffness
    // 400 and mass 1: 2 * sqrt(400) = 40.
    joint->set_xDrive(JointDrive{400.0f, 40.0f, Mathf::Infinity});
    joint->set_targetPosition({0.3f, 0.0f, 0.0f});
    Steps(200);
    // The target is where the connected anchor should sit in this body's joint frame.
    EXPECT_NEAR(rider->position().x, -0.3f, 0.01f);
    // A new target on the settled joint takes effect (a changed setting does not wake a sleeping body).
    joint->set_targetPosition({-0.2f, 0.0f, 0.0f});
    rider->WakeUp();
    Steps(200);
    EXPECT_NEAR(rider->position().x, 0.2f, 0.01f);
}

TEST_F(PhysicsTest, ABreakForceOfZeroBreaksOnTheFirstStep) {
    Rigidbody* a = Ball({0.0f, 5.0f, 0.0f});
    auto* rec = a->gameObject()->AddComponent<Recorder>();
    auto* joint = a->gameObject()->AddComponent<FixedJoint>();
    // Zero is a real threshold and does not mean unbreakable; holding the ball against gravity
    // already exceeds it.
    joint->set_breakForce(0.0f);
    // The Ref shows whether the joint has been destroyed, which the raw pointer could not tell
    // after the step.
    Ref<Joint> ref = joint;
    Steps(1);
    EXPECT_EQ(rec->Count("JointBreak"), 1);
    EXPECT_FALSE(ref);  // removed after the frame
    Steps(10);
    // The drop shows that the constraint has let go as well, and the count below that the break is
    // not announced again.
    EXPECT_LT(a->position().y, 4.8f);
    EXPECT_EQ(rec->Count("JointBreak"), 1);
}

struct BreakCase {
    float breakForce;
    bool breaks;
};

class BreakTable : public PhysicsTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BreakTable, AJointBreaksOnlyAboveItsBreakForce) {
    const BreakCase c = GetParam();
    Rigidbody* weight = Ball({0.0f, 5.0f, 0.0f}, 0.3f, 2.0f);  // holds 2 * 9.81 N
    auto* rec = weight->gameObject()->AddComponent<Recorder>();
    auto* joint = weight->gameObject()->AddComponent<FixedJoint>();
    joint->set_breakForce(c.breakForce);
    // The load is 2 * 9.81 = 19.62 N, so a threshold of 15 gives way and one of 25 holds.
    Steps(30);
    EXPECT_EQ(rec->Count("JointBreak"), c.breaks ? 1 : 0);
    if (c.breaks) {
        EXPECT_GT(rec->Last("JointBreak")->force, c.breakForce);
    } else {
        // The joint is read only in this branch, because a broken joint is removed and its pointer
        // would be stale.
        EXPECT_NEAR(glm::length(joint->currentForce()), 2.0f * 9.81f, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, BreakTable,
                         ::testing::Values(BreakCase{15.0f, true}, BreakCase{25.0f, false},
                                           BreakCase{Mathf::Infinity, false}));

TEST_F(PhysicsTest, AJointHoldsTwoBodiesAtTheirStartingPose) {
    Rigidbody* bike = Crate({0.0f, 5.0f, 0.0f}, {2.0f, 0.5f, 0.5f}, 5.0f);
    Rigidbody* rider = Crate({0.5f, 6.0f, 0.0f}, {0.4f, 1.0f, 0.4f}, 2.0f);
    // The tilt is set before the joint is added, so 15 degrees belongs to the pose that the joint
    // has to keep.
    rider->transform()->set_rotation(QuaternionMath::Euler(0.0f, 0.0f, 15.0f));
    auto* joint = rider->gameObject()->AddComponent<FixedJoint>();
    joint->set_connectedBody(bike);
    // The bike starts unrotated, so this world offset of (0.5, 1, 0) is also the offset in the
    // bike's own frame. It can be compared with the later one, which is turned back by the bike's
    // rotation.
    const Vector3 offset = rider->transform()->position() - bike->transform()->position();
    Steps(40);
    EXPECT_LT(bike->position().y, 4.0f);  // falling together
    const Vector3 now = glm::inverse(bike->rotation()) * (rider->position() - bike->position());
    EXPECT_NEAR(glm::length(now - offset), 0.0f, 0.01f);
    EXPECT_NEAR(QuaternionMath::Angle(bike->rotation(), rider->rotation()), 15.0f, 0.5f);
    EXPECT_NE(joint->connectedAnchor(), Vector3(0.0f));  // worked out when the joint started
}

TEST_F(PhysicsTest, ACharacterJointKeepsTheLimbWithinItsSwingLimit) {
    Rigidbody* torso = Crate({0.0f, 5.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, 10.0f);
    // A kinematic torso is not moved by gravity or by the arm, so the shoulder stays a fixed
    // point.
    torso->set_isKinematic(true);
    Rigidbody* arm = Crate({0.75f, 5.0f, 0.0f}, {1.0f, 0.2f, 0.2f}, 1.0f);
    auto* joint = arm->gameObject()->AddComponent<CharacterJoint>();
    joint->set_connectedBody(torso);
    // The arm is 1 long and centred at x = 0.75, so its left end lies at 0.25, on the torso's
    // right face.
    joint->set_anchor({-0.5f, 0.0f, 0.0f});
    // The twist axis runs along the arm and the first swing axis is z, so falling under gravity is
    // pure swing and no twist.
    joint->set_axis({1.0f, 0.0f, 0.0f});
    joint->set_swingAxis({0.0f, 0.0f, 1.0f});
    joint->set_swing1Limit(SoftJointLimit{30.0f});
    joint->set_swing2Limit(SoftJointLimit{30.0f});
    Steps(200);  // hangs from the shoulder under gravity
    // The arm's right direction starts along world x, so the angle between them is the swing
    // itself.
    const float drop = VectorMath::Angle(arm->transform()->right(), {1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(drop, 30.0f, 2.0f);
    EXPECT_NEAR(glm::length(arm->transform()->TransformPoint({-0.5f, 0.0f, 0.0f}) - Vector3(0.25f, 5.0f, 0.0f)), 0.0f,
                0.01f);
    // Narrower limits on the settled joint lift the limb to them.
    joint->set_swing1Limit(SoftJointLimit{10.0f});
    joint->set_swing2Limit(SoftJointLimit{10.0f});
    arm->WakeUp();
    Steps(200);
    EXPECT_NEAR(VectorMath::Angle(arm->transform()->right(), {1.0f, 0.0f, 0.0f}), 10.0f, 2.0f);
}

TEST_F(PhysicsTest, AJointWithoutABodyOnItsObjectWaitsForOne) {
    GameObject* go = GameObject::Create("Loose");
    // There is no body to hold yet: the joint logs one error and stays on the object.
    go->AddComponent<HingeJoint>();
    EXPECT_EQ(log->Count(LogType::Error), 1);
    Steps(2);
    go->AddComponent<SphereCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    Steps(20);
    // An unheld body would have fallen far more than 0.01 in 20 steps, so the joint must have
    // picked up the body added after it.
    EXPECT_NEAR(rb->position().y, 0.0f, 0.01f);  // now held by the hinge
}

TEST_F(PhysicsTest, AHingeMotorTurnsAtItsTargetVelocity) {
    Rigidbody* wheel = Ball({0.0f, 5.0f, 0.0f});
    wheel->set_useGravity(false);
    // Drag would work against the motor and blur the comparison with the target speed.
    wheel->set_angularDrag(0.0f);
    auto* hinge = wheel->gameObject()->AddComponent<HingeJoint>();
    hinge->set_axis({0.0f, 0.0f, 1.0f});
    hinge->set_useMotor(true);
    // The values are a target of 90 degrees per second, a maximum force of 100 and no free spin.
    hinge->set_motor(JointMotor{90.0f, 100.0f, false});
    Steps(50);
    EXPECT_NEAR(hinge->velocity(), 90.0f, 1.0f);
    // The hinge reports degrees per second and the body radians per second: 90 degrees is about
    // 1.571 radians.
    EXPECT_NEAR(std::abs(wheel->angularVelocity().z), 90.0f * Mathf::Deg2Rad, 0.02f);
    // A new target velocity on the running motor takes effect.
    hinge->set_motor(JointMotor{-45.0f, 100.0f, false});
    Steps(50);
    // The sign counts here: the motor has to brake the wheel and turn it the other way.
    EXPECT_NEAR(hinge->velocity(), -45.0f, 1.0f);
}
