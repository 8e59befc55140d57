// Rigid bodies: resting contact, integration order, drag, force modes, freeze flags, angular speed cap,
// sleep, kinematic switching, mass distribution, teleports and pose write-back.
#include "PhysicsTestSupport.h"

using namespace engine;
using phystest::kDt;
using phystest::PhysicsTest;

// Resting height is half the body's own height: 0.5 for the ball of radius 0.5, and 0.3 for the
// crate 0.6 high. The 150 steps of 0.02 s give both three seconds to fall and settle.
TEST_F(PhysicsTest, FallingBodiesComeToRestOnABoxAtTheirHeight) {
    Ground(0.0f);
    Rigidbody* ball = Ball({0.0f, 3.0f, 0.0f}, 0.5f);
    Rigidbody* crate = Crate({3.0f, 2.0f, 0.0f}, {1.0f, 0.6f, 1.0f});
    Steps(150);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.01f);
    EXPECT_NEAR(crate->position().y, 0.3f, 0.01f);
    EXPECT_NEAR(ball->velocity().y, 0.0f, 0.05f);
    // Poses are written back to the transforms after each step.
    EXPECT_NEAR(ball->transform()->position().y, ball->position().y, 1e-5f);
}

TEST_F(PhysicsTest, GravityAndForcesEnterTheVelocityBeforeDrag) {
    Rigidbody* rb = Ball({0.0f, 100.0f, 0.0f});
    Steps(10);
    // Ten steps of 0.02 s add 9.81 * 0.2 = 1.962 of downward speed. The ball starts high enough to
    // touch nothing.
    EXPECT_NEAR(rb->velocity().y, -9.81f * 10 * kDt, 1e-4f);
    EXPECT_NEAR(Time::fixedTime(), 10 * kDt, 1e-4f);
}

// The factor is 1 - drag * step, held at zero from below. With a step of 0.02, a drag of 10 leaves
// 0.8 and a drag of 50 leaves exactly 0. A drag of 200 would give -3 and reverse the motion
// without that limit.
struct DragCase {
    float drag;
    float factorPerStep;
};

class DragTable : public PhysicsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTable, VelocityIsScaledByOneMinusDragTimesStep) {
    const DragCase c = GetParam();
    Rigidbody* rb = Ball({0.0f, 100.0f, 0.0f});
    // Gravity is off so that the drag factor is the one thing that changes the velocity.
    rb->set_useGravity(false);
    rb->set_drag(c.drag);
    // Linear and angular drag get the same number, so one expected factor serves both checks.
    rb->set_angularDrag(c.drag);
    rb->set_velocity({10.0f, 0.0f, 0.0f});
    rb->set_angularVelocity({0.0f, 0.0f, 5.0f});
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 10.0f * c.factorPerStep, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity().z, 5.0f * c.factorPerStep, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Physics, DragTable,
                         ::testing::Values(DragCase{0.0f, 1.0f}, DragCase{1.0f, 0.98f}, DragCase{10.0f, 0.8f},
                                           DragCase{50.0f, 0.0f}, DragCase{200.0f, 0.0f}));

TEST_F(PhysicsTest, DragOf200StopsAFallingBodyWithinAStep) {
    Rigidbody* rb = Ball({0.0f, 50.0f, 0.0f});
    rb->set_velocity({12.0f, -20.0f, 3.0f});
    rb->set_drag(200.0f);
    Steps(1);
    // An exact comparison is right here: the factor is held at zero, so what remains is zero and
    // not merely small.
    EXPECT_EQ(rb->velocity(), Vector3(0.0f));
    // Taken after the first step, so the next five show that no creeping motion is left.
    const float y = rb->position().y;
    Steps(5);
    EXPECT_FLOAT_EQ(rb->position().y, y);  // gravity is damped away every step too
}

struct ForceCase {
    ForceMode mode;
    float expectedVelocity;  // after one step, force 4 on a body of mass 2
};

class ForceModeTable : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// With force 4, mass 2 and a step of 0.02, Force gives 4 / 2 * 0.02 = 0.04 and Acceleration leaves
// out the mass for 0.08. Impulse leaves out the time for 2, and VelocityChange leaves out both for
// 4.
TEST_P(ForceModeTable, EachModeChangesTheVelocityByItsRule) {
    const ForceCase c = GetParam();
    Rigidbody* rb = Ball({0.0f, 10.0f, 0.0f}, 0.5f, 2.0f);
    rb->set_useGravity(false);
    rb->AddForce({4.0f, 0.0f, 0.0f}, c.mode);
    EXPECT_EQ(rb->velocity(), Vector3(0.0f));  // applied by the next step
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedVelocity, 1e-5f);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedVelocity, 1e-5f);  // forces last one step
}

INSTANTIATE_TEST_SUITE_P(Physics, ForceModeTable,
                         ::testing::Values(ForceCase{ForceMode::Force, 4.0f / 2.0f * kDt},
                                           ForceCase{ForceMode::Acceleration, 4.0f * kDt},
                                           ForceCase{ForceMode::Impulse, 4.0f / 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 4.0f}));

TEST_F(PhysicsTest, ForceAtAPositionAlsoTurnsTheBody) {
    Rigidbody* rb = Crate({0.0f, 10.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, 6.0f);
    rb->set_useGravity(false);
    rb->set_angularDrag(0.0f);
    // Box of mass 6 and side 2: inertia m * (a^2 + a^2) / 12 = 4 about each axis.
    EXPECT_NEAR(rb->inertiaTensor().z, 4.0f, 1e-4f);
    // The point is in world space, one unit along +x from the centre. The impulse of 1 therefore
    // moves the body as if it hit the centre, 1 / 6, and also turns it.
    rb->AddForceAtPosition({0.0f, 1.0f, 0.0f}, {1.0f, 10.0f, 0.0f}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(rb->velocity().y, 1.0f / 6.0f, 1e-5f);
    EXPECT_NEAR(rb->angularVelocity().z, 1.0f / 4.0f, 1e-4f);  // torque (1,0,0) x (0,1,0) = +z
}

TEST_F(PhysicsTest, FreezeFlagsKeepTheBodyInThePlaneUntilReleased) {
    Ground(0.0f);
    Rigidbody* rb = Crate({0.0f, 0.5f, 0.0f});
    using RC = RigidbodyConstraints;
    // Movement along x and y and rotation about z stay free, so the crate can still slide and fall
    // within the plane.
    rb->set_constraints(RC::FreezePositionZ | RC::FreezeRotationX | RC::FreezeRotationY);
    for (int i = 0; i < 20; ++i) {
        // A force lasts one step, so the push has to be repeated in each round. The part along z
        // is twice the part along x, which makes a leak through the frozen axis easy to see.
        rb->AddForce({20.0f, 0.0f, 40.0f});
        rb->AddTorque({30.0f, 30.0f, 0.0f});
        Steps(1);
    }
    EXPECT_GT(rb->position().x, 0.01f);
    EXPECT_FLOAT_EQ(rb->position().z, 0.0f);
    EXPECT_FLOAT_EQ(rb->velocity().z, 0.0f);
    EXPECT_FLOAT_EQ(rb->angularVelocity().x, 0.0f);
    EXPECT_FLOAT_EQ(rb->angularVelocity().y, 0.0f);
    const Vector3 fwd = rb->transform()->forward();
    EXPECT_NEAR(fwd.z, 1.0f, 1e-5f);  // never tipped out of the plane

    rb->set_constraints(RC::None);
    // A single one-step push along the axis that was frozen; it must now move the crate.
    rb->AddForce({0.0f, 0.0f, 40.0f});
    Steps(5);
    EXPECT_GT(rb->position().z, 0.001f);
}

TEST_F(PhysicsTest, AngularSpeedIsCappedAtMaxAngularVelocity) {
    Rigidbody* rb = Ball({0.0f, 10.0f, 0.0f});
    rb->set_useGravity(false);
    EXPECT_FLOAT_EQ(rb->maxAngularVelocity(), 7.0f);
    // The demand of 1000 lies far above the limit, so the result is the limit itself.
    rb->AddTorque({0.0f, 0.0f, 1000.0f}, ForceMode::VelocityChange);
    Steps(1);
    // The order shows in the last digits. With an angular drag of 0.05, capping first would leave
    // 7 * 0.999 = 6.993, which is outside the tolerance.
    EXPECT_NEAR(glm::length(rb->angularVelocity()), 7.0f, 1e-4f);  // drag first, then the cap
    rb->set_maxAngularVelocity(60.0f);
    // Without drag the body turns at the full 60 for the step, which the angle check below depends
    // on.
    rb->set_angularDrag(0.0f);
    rb->AddTorque({0.0f, 0.0f, 1000.0f}, ForceMode::VelocityChange);
    // Taken just before the step, so the angle between the two rotations is the turn of that step
    // alone: 60 * 0.02 = 1.2 rad, about 68.8 degrees.
    const Quaternion before = rb->rotation();
    Steps(1);
    EXPECT_NEAR(rb->angularVelocity().z, 60.0f, 1e-3f);
    // The body really turns by 60 rad/s * dt in the step.
    EXPECT_NEAR(QuaternionMath::Angle(before, rb->rotation()), 60.0f * kDt * Mathf::Rad2Deg, 0.05f);
}

TEST_F(PhysicsTest, SleepingBodiesWakeOnForceAndVelocityWrites) {
    Ground(0.0f);
    Rigidbody* rb = Crate({0.0f, 0.5f, 0.0f});
    // 200 steps are four seconds at rest, long enough for the crate to fall asleep.
    Steps(200);
    ASSERT_TRUE(rb->IsSleeping());
    rb->AddForce({0.0f, 300.0f, 0.0f});
    // Adding the force has to wake the body at once, before a step runs; a body still asleep could
    // miss a force that lasts one step.
    EXPECT_FALSE(rb->IsSleeping());
    Steps(1);
    EXPECT_GT(rb->velocity().y, 1.0f);
    // The crate jumps, lands and must fall asleep again before the velocity write can be tested as
    // a wake-up of its own.
    Steps(200);
    ASSERT_TRUE(rb->IsSleeping());
    rb->set_velocity({2.0f, 0.0f, 0.0f});
    EXPECT_FALSE(rb->IsSleeping());
    const float x = rb->position().x;
    Steps(2);
    EXPECT_GT(rb->position().x, x);
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreGravityAndCanBeReleased) {
    Rigidbody* rb = Ball({0.0f, 10.0f, 0.0f});
    rb->set_isKinematic(true);
    // A kinematic body takes no part in forces, so the exact position check below covers this push
    // as well as gravity.
    rb->AddForce({100.0f, 0.0f, 0.0f});
    Steps(10);
    EXPECT_EQ(rb->position(), Vector3(0.0f, 10.0f, 0.0f));
    // MovePosition sets a target that the next step carries out, so the transform is read after a
    // step.
    rb->MovePosition({1.0f, 10.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(rb->transform()->position().x, 1.0f, 1e-5f);
    rb->set_isKinematic(false);
    Steps(10);
    // Ten steps are 0.2 s, in which free fall covers about 0.2. The bound asks for about 0.05,
    // enough to show that gravity acts again.
    EXPECT_LT(rb->position().y, 10.0f - 0.5f * 9.81f * 0.01f);
}

TEST_F(PhysicsTest, KinematicBodyMovedByMovePositionPushesADynamicOne) {
    Ground(0.0f);
    Rigidbody* pusher = Crate({0.0f, 0.5f, 0.0f});
    pusher->set_isKinematic(true);
    Rigidbody* crate = Crate({1.2f, 0.5f, 0.0f});
    Steps(5);
    for (int i = 1; i <= 50; ++i) {
        // The target moves 0.04 per step, two units per second, and ends at x = 2.0. The crate
        // starts at 1.2 and has to end beyond 2.5, so it must have been pushed ahead and not
        // passed through.
        pusher->MovePosition({0.04f * i, 0.5f, 0.0f});
        Steps(1);
    }
    EXPECT_GT(crate->position().x, 2.5f);
}

TEST_F(PhysicsTest, CentreOfMassAndInertiaComeFromChildColliders) {
    GameObject* go = GameObject::Create("Body");
    go->transform()->set_position({0.0f, 5.0f, 0.0f});
    auto* rb = go->AddComponent<Rigidbody>();
    // The body has one mass, shared among its child colliders by volume. Radii 0.5 and 1 give 1/9
    // and 8/9 of it.
    rb->set_mass(3.0f);
    GameObject* left = GameObject::Create("Left");
    left->transform()->SetParent(go->transform(), false);
    left->transform()->set_localPosition({-1.0f, 0.0f, 0.0f});
    left->AddComponent<SphereCollider>()->set_radius(0.5f);
    GameObject* right = GameObject::Create("Right");
    right->transform()->SetParent(go->transform(), false);
    right->transform()->set_localPosition({1.0f, 0.0f, 0.0f});
    right->AddComponent<SphereCollider>()->set_radius(1.0f);
    // Volumes 1 : 8, so the centre lies 7/9 of the way toward the larger sphere.
    EXPECT_NEAR(rb->centerOfMass().x, 7.0f / 9.0f, 1e-4f);
    EXPECT_NEAR(rb->worldCenterOfMass().y, 5.0f, 1e-5f);
    const float m1 = 3.0f / 9.0f;
    const float m2 = 3.0f * 8.0f / 9.0f;
    const float d1 = 1.0f + 7.0f / 9.0f;
    const float d2 = 1.0f - 7.0f / 9.0f;
    // Each sphere adds its own 2/5 * m * r^2 plus m * d^2 for its distance from the common centre.
    // With masses 1/3 and 8/3 and distances 16/9 and 2/9, the sum is about 2.285.
    const float aboutY = 0.4f * m1 * 0.25f + 0.4f * m2 * 1.0f + m1 * d1 * d1 + m2 * d2 * d2;
    const Vector3 inertia = rb->inertiaTensor();
    // The largest component is compared because the order of the principal axes is not fixed. The
    // axes across the line of the spheres share this value, and the one along it is smaller.
    EXPECT_NEAR(std::max({inertia.x, inertia.y, inertia.z}), aboutY, 1e-3f);
    // An explicit centre replaces the one computed from the colliders.
    rb->set_centerOfMass({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(rb->centerOfMass(), Vector3(0.0f));
    // Spinning about the new centre keeps the object's origin in place.
    rb->set_useGravity(false);
    rb->set_angularVelocity({0.0f, 0.0f, 2.0f});
    Steps(10);
    EXPECT_NEAR(glm::length(rb->position() - Vector3(0.0f, 5.0f, 0.0f)), 0.0f, 1e-3f);
}

TEST_F(PhysicsTest, MovingATransformTeleportsItsBodiesAndKeepsTheirVelocity) {
    GameObject* holder = GameObject::Create("Holder");
    Rigidbody* rb = Ball({0.0f, 10.0f, 0.0f});
    rb->set_useGravity(false);
    rb->set_velocity({1.0f, 0.0f, 0.0f});
    Steps(1);
    // The transform is written between steps. The next step has to start from there and still
    // apply the old velocity: 5 + 1 * 0.02 = 5.02.
    rb->transform()->set_position({5.0f, 20.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(rb->position().x, 5.0f + kDt, 1e-4f);
    EXPECT_NEAR(rb->position().y, 20.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
    // Re-parenting under a moved object keeping the local pose is a teleport too.
    holder->transform()->set_position({100.0f, 0.0f, 0.0f});
    // Passing false keeps the local pose, so the body jumps by the holder's offset of 100 in x.
    rb->transform()->SetParent(holder->transform(), false);
    Steps(1);
    EXPECT_GT(rb->position().x, 100.0f);
    // Moving the parent alone must carry the body along: 20 + 3 = 23.
    holder->transform()->Translate({0.0f, 3.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(rb->position().y, 23.0f, 1e-3f);
}

TEST_F(PhysicsTest, NoStepsWhileTimeIsStopped) {
    Rigidbody* rb = Ball({0.0f, 10.0f, 0.0f});
    // A time scale of zero stops fixed time, so asking for 20 steps simulates nothing. It is set
    // back below, and the same ball then falls.
    Time::set_timeScale(0.0f);
    Steps(20);
    EXPECT_EQ(rb->position(), Vector3(0.0f, 10.0f, 0.0f));
    Time::set_timeScale(1.0f);
    Steps(1);
    EXPECT_LT(rb->position().y, 10.0f);
}

TEST_F(PhysicsTest, MaxDepenetrationVelocityLimitsHowFastOverlapsResolve) {
    Ground(0.0f);
    // A unit crate centred at 0.2 reaches 0.3 into the ground. The other crate is just as deep but
    // five units away, so the two do not disturb each other.
    Rigidbody* slow = Crate({0.0f, 0.2f, 0.0f});
    slow->set_maxDepenetrationVelocity(0.1f);
    Rigidbody* fast = Crate({5.0f, 0.2f, 0.0f});
    Steps(1);
    // The limit allows 0.1 * 0.02 = 0.002 of upward movement in the step, with 0.005 as slack. The
    // crate without the lowered limit must rise by more than 0.02 in the same step.
    EXPECT_LT(slow->position().y - 0.2f, 0.1f * kDt + 0.005f);
    EXPECT_GT(fast->position().y - 0.2f, 0.02f);
}

// A refused setter leaves the earlier value, here mass 1 and drag 0, and logs an error. The
// infinite force has no value to read back, so a position that is still finite after a step shows
// it was dropped.
TEST_F(PhysicsTest, BadValuesAreRefusedWithAnError) {
    Rigidbody* rb = Ball({0.0f, 10.0f, 0.0f});
    rb->set_mass(-1.0f);
    rb->set_drag(std::nanf(""));
    rb->AddForce({Mathf::Infinity, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(rb->mass(), 1.0f);
    EXPECT_FLOAT_EQ(rb->drag(), 0.0f);
    EXPECT_GE(log->Count(LogType::Error), 3);
    Steps(1);
    EXPECT_TRUE(std::isfinite(rb->position().x));
}

TEST_F(PhysicsTest, ContinuousDetectionStopsFastSmallBodiesAtThinWalls) {
    Ground(0.0f, {0.05f, 10.0f, 10.0f})->transform()->set_position({5.0f, 0.0f, 0.0f});  // a thin wall at x = 5
    Rigidbody* discrete = Ball({0.0f, 0.0f, 0.0f}, 0.05f);
    // Placed two units aside in z so the balls cannot touch each other, yet still in front of the
    // wall, which is 10 wide.
    Rigidbody* swept = Ball({0.0f, 0.0f, 2.0f}, 0.05f);
    swept->set_collisionDetectionMode(CollisionDetectionMode::Continuous);
    for (Rigidbody* rb : {discrete, swept}) {
        rb->set_useGravity(false);
        // At 300 a body covers 6 units per step. The discrete ball goes from 0 to 6 and is at no
        // step near the wall at 5, so it has no contact to react to.
        rb->set_velocity({300.0f, 0.0f, 0.0f});
    }
    Steps(3);
    EXPECT_GT(discrete->position().x, 5.0f);  // stepped through the wall
    EXPECT_LT(swept->position().x, 5.0f);
}
