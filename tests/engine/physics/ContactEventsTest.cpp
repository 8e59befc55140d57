// Contact and trigger messages: enter/stay/exit, normals toward the receiver, delivery to the body's
// object, layers and the collision matrix, faults inside handlers.
#include "PhysicsTestSupport.h"

using namespace engine;
using phystest::kDt;
using phystest::PhysicsTest;
using phystest::Recorder;

// Runs small scenes for a fixed number of steps, then reads what recorder components on the
// objects heard: how many messages, from which other collider and with which normals. Recorders
// are attached before the first step, so the enter message is part of the count. Where hearing a
// message proves too little, the height of the body tells whether it was stopped or fell through.
// Layer rules and ignored pairs are set through static calls before the steps that depend on them.
// Two local behaviours stand in for handlers that throw or destroy, to show that delivery goes on
// afterwards.
TEST_F(PhysicsTest, CollisionStayNormalsPointUpFromTheGroundToARestingSphere) {
    BoxCollider* ground = Ground(0.0f);
    auto* groundRec = ground->gameObject()->AddComponent<Recorder>();
    // The centre starts 0.02 above its resting height of 0.5, so contact forms early in the 20
    // steps and leaves room for the 15 stays demanded below.
    Rigidbody* ball = Ball({0.0f, 0.52f, 0.0f});
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    Steps(20);
    EXPECT_EQ(rec->Count("CollisionEnter"), 1);
    EXPECT_GE(rec->Count("CollisionStay"), 15);
    const Recorder::Entry* stay = rec->Last("CollisionStay");
    ASSERT_NE(stay, nullptr);
    EXPECT_EQ(stay->other, ground);
    // This has to be fatal: over an empty list the loop below would pass without comparing a
    // single normal.
    ASSERT_FALSE(stay->normals.empty());
    for (const Vector3& n : stay->normals) EXPECT_NEAR(n.y, 1.0f, 1e-3f);
    // The ground hears the same contact with the normal toward itself.
    const Recorder::Entry* groundStay = groundRec->Last("CollisionStay");
    ASSERT_NE(groundStay, nullptr);
    EXPECT_EQ(groundStay->other, ball->GetComponent<SphereCollider>());
    EXPECT_NEAR(groundStay->normals.front().y, -1.0f, 1e-3f);

    // The jump to 5 breaks the contact without a bounce. The enter count is read again afterwards,
    // so an exit followed by a second enter would show.
    ball->set_position({0.0f, 5.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(rec->Count("CollisionExit"), 1);
    EXPECT_EQ(groundRec->Count("CollisionExit"), 1);
    EXPECT_EQ(rec->Count("CollisionEnter"), 1);
    // The exit carries no points, though it comes in the place the stay's points had in the step before.
    EXPECT_TRUE(rec->Last("CollisionExit")->normals.empty());
    EXPECT_TRUE(groundRec->Last("CollisionExit")->normals.empty());
}

TEST_F(PhysicsTest, TriggersReportEnterAndExitOnceToBothSides) {
    GameObject* zoneGo = GameObject::Create("Zone");
    zoneGo->transform()->set_position({0.0f, -2.0f, 0.0f});
    auto* zone = zoneGo->AddComponent<BoxCollider>();
    // A height of 2 around y = -2 makes the zone span -3 to -1. The ball of radius 0.25 therefore
    // starts outside, enters when its centre passes -0.75 and has left below -3.25.
    zone->set_size({4.0f, 2.0f, 4.0f});
    zone->set_isTrigger(true);
    auto* zoneRec = zoneGo->AddComponent<Recorder>();
    Rigidbody* ball = Ball({0.0f, 0.0f, 0.0f}, 0.25f);
    auto* ballRec = ball->gameObject()->AddComponent<Recorder>();
    Steps(60);
    // At -4 the ball is beyond the zone's lower edge, so the exit is due by now and a count of one
    // is meaningful.
    ASSERT_LT(ball->position().y, -4.0f);  // fell through
    EXPECT_EQ(zoneRec->Count("TriggerEnter"), 1);
    EXPECT_EQ(zoneRec->Count("TriggerExit"), 1);
    EXPECT_GE(zoneRec->Count("TriggerStay"), 1);
    EXPECT_EQ(ballRec->Count("TriggerEnter"), 1);
    EXPECT_EQ(ballRec->Count("TriggerExit"), 1);
    EXPECT_EQ(zoneRec->Last("TriggerEnter")->other, ball->GetComponent<SphereCollider>());
    EXPECT_EQ(ballRec->Last("TriggerEnter")->other, zone);
    // Counts cannot be negative, so a sum of zero means that neither side heard the pair as a
    // collision as well.
    EXPECT_EQ(zoneRec->Count("CollisionEnter") + ballRec->Count("CollisionEnter"), 0);
}

TEST_F(PhysicsTest, StaticTriggersIgnoreStaticColliders) {
    Ground(0.0f);
    GameObject* zoneGo = GameObject::Create("Zone");
    // The zone stays at the origin and straddles the ground's surface at y = 0. The shapes do
    // overlap, and the empty record comes from neither object having a body.
    auto* zone = zoneGo->AddComponent<BoxCollider>();
    zone->set_isTrigger(true);
    auto* rec = zoneGo->AddComponent<Recorder>();
    Steps(3);
    EXPECT_TRUE(rec->entries.empty());
}

TEST_F(PhysicsTest, MessagesReachTheColliderObjectAndItsBodyObject) {
    Ground(0.0f);
    GameObject* bike = GameObject::Create("Bike");
    bike->transform()->set_position({0.0f, 1.0f, 0.0f});
    // The bike has a body but no collider of its own, so whatever its recorder hears comes through
    // the colliders of its children.
    bike->AddComponent<Rigidbody>();
    auto* bikeRec = bike->AddComponent<Recorder>();
    GameObject* wheel = GameObject::Create("Wheel");
    wheel->transform()->SetParent(bike->transform(), false);
    wheel->transform()->set_localPosition({0.0f, -0.5f, 0.0f});
    auto* wheelCol = wheel->AddComponent<SphereCollider>();
    // The wheel's centre is at 1.0 - 0.5 = 0.5, so with radius 0.5 it touches the ground from the
    // start.
    wheelCol->set_radius(0.5f);
    auto* wheelRec = wheel->AddComponent<Recorder>();
    GameObject* sensor = GameObject::Create("Sensor");
    sensor->transform()->SetParent(bike->transform(), false);
    sensor->transform()->set_localPosition({0.0f, -0.5f, 0.0f});
    auto* sensorCol = sensor->AddComponent<SphereCollider>();
    // With the same centre as the wheel and radius 0.7, the sensor reaches 0.2 into the ground and
    // also encloses the wheel. A second enter would mean that shapes of one body report each
    // other.
    sensorCol->set_radius(0.7f);
    sensorCol->set_isTrigger(true);
    auto* sensorRec = sensor->AddComponent<Recorder>();
    Steps(30);
    EXPECT_EQ(wheelRec->Count("CollisionEnter"), 1);
    EXPECT_EQ(bikeRec->Count("CollisionEnter"), 1);
    EXPECT_EQ(sensorRec->Count("TriggerEnter"), 1);  // the ground, not its own body's wheel
    EXPECT_EQ(bikeRec->Count("TriggerEnter"), 1);
    EXPECT_GE(bikeRec->Count("TriggerStay"), 1);
}

TEST_F(PhysicsTest, TheLayerMatrixDecidesWhichLayersCollide) {
    LayerMask::SetLayerName(8, "Rider");
    LayerMask::SetLayerName(9, "Track");
    BoxCollider* ground = Ground(0.0f);
    // The ground gets its layer by name and the ball by number, so the name lookup has to give 9
    // for the rest to work.
    ground->gameObject()->set_layer(LayerMask::NameToLayer("Track"));
    Rigidbody* ball = Ball({0.0f, 1.0f, 0.0f});
    ball->gameObject()->set_layer(8);
    Physics::IgnoreLayerCollision(8, 9);
    // The pair was set as (8, 9) and is read as (9, 8): the order of the two layers does not
    // matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    // Bit n of a layer's mask is set while it collides with layer n, so ignoring the pair clears
    // bit 9, which is 512.
    EXPECT_EQ(Physics::GetLayerCollisionMask(8) & (1 << 9), 0);
    Steps(40);
    EXPECT_LT(ball->position().y, 0.0f);
    Physics::IgnoreLayerCollision(8, 9, false);
    ball->set_position({0.0f, 1.0f, 0.0f});
    // Without this the ball would come down again with the speed gained in its first fall.
    ball->set_velocity(Vector3(0.0f));
    Steps(80);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.01f);
    // Moving the object to an ignored layer at run time takes effect too.
    Physics::IgnoreLayerCollision(8, 10);
    // Layer 10 ignores 8, but the ground is still on 9, so the ball must stay where it is.
    ball->gameObject()->set_layer(10);
    Steps(40);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.01f);  // 10 still meets 9
    // Now the pair is (10, 8), which is ignored. Changing the ground instead of the ball shows
    // that the static side is filtered anew too, even under a resting contact.
    ground->gameObject()->set_layer(8);
    Steps(40);
    EXPECT_LT(ball->position().y, 0.0f);
}

TEST_F(PhysicsTest, IgnoredColliderPairsPassThroughEachOther) {
    BoxCollider* ground = Ground(0.0f);
    Rigidbody* ball = Ball({0.0f, 1.0f, 0.0f});
    // This ignores just these two colliders; their layers still collide in the matrix.
    Physics::IgnoreCollision(ball->GetComponent<SphereCollider>(), ground);
    Steps(40);
    EXPECT_LT(ball->position().y, 0.0f);
}

namespace {

// Counts the call before throwing, so the test can tell a handler that ran and failed from one
// that was not called.
struct Thrower : MonoBehaviour {
    int calls = 0;
    void OnCollisionEnter(const Collision&) override {
        ++calls;
        throw std::runtime_error("handler fault");
    }
};

// Destroys the other object at once, inside the message, so the object is gone while contacts of
// the same step may still await delivery.
struct Destroyer : MonoBehaviour {
    void OnCollisionEnter(const Collision& c) override { Object::DestroyImmediate(c.gameObject()); }
};

}  // namespace

TEST_F(PhysicsTest, AFaultingHandlerIsLoggedAndOthersStillHear) {
    Ground(0.0f);
    Rigidbody* ball = Ball({0.0f, 0.51f, 0.0f});
    auto* thrower = ball->gameObject()->AddComponent<Thrower>();
    // The recorder sits on the same object as the thrower, so its count shows that an exception in
    // one component does not cut off its neighbour.
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    Steps(3);
    EXPECT_EQ(thrower->calls, 1);
    EXPECT_EQ(rec->Count("CollisionEnter"), 1);
    // Either log type will do; the test demands that the exception is logged, not at which level.
    EXPECT_GE(log->Count(LogType::Exception) + log->Count(LogType::Error), 1);
}

TEST_F(PhysicsTest, AHandlerMayDestroyTheOtherObject) {
    BoxCollider* ground = Ground(0.0f);
    ground->gameObject()->AddComponent<Destroyer>();
    Rigidbody* a = Ball({0.0f, 0.51f, 0.0f});
    // Both balls start at the same height and so land in the same step, 2 apart and without
    // touching each other. One is destroyed while the other's contact is also being handled.
    Rigidbody* b = Ball({2.0f, 0.51f, 0.0f});
    // A Ref tests false once its object is destroyed. The raw pointers a and b must not be used
    // after the steps below.
    Ref<Rigidbody> ra = a;
    Ref<Rigidbody> rb = b;
    Steps(3);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    // A later arrival shows that contacts are still found and delivered after the earlier objects
    // vanished.
    Ref<Rigidbody> rc = Ball({0.0f, 3.0f, 0.0f});
    Steps(40);
    EXPECT_FALSE(rc);
}

TEST_F(PhysicsTest, EachColliderOfACompoundBodyIsFilteredByItsOwnLayer) {
    Ground(0.0f);  // layer 0
    Physics::IgnoreLayerCollision(11, 0);
    GameObject* body = GameObject::Create("Body");
    body->transform()->set_position({0.0f, 2.0f, 0.0f});
    auto* rb = body->AddComponent<Rigidbody>();
    // The weight rests on A alone, one unit off centre. Free to rotate, the body would tip over
    // and its height would prove nothing.
    rb->set_constraints(RigidbodyConstraints::FreezeRotation);
    GameObject* a = GameObject::Create("A");
    a->transform()->SetParent(body->transform(), false);
    a->transform()->set_localPosition({-1.0f, 0.0f, 0.0f});
    a->AddComponent<SphereCollider>();
    GameObject* b = GameObject::Create("B");
    b->transform()->SetParent(body->transform(), false);
    // If B's unit box did collide, its underside at 1.0 below the body would hold the body at y =
    // 1.0. A resting height of 0.5 therefore shows that A alone carries it.
    b->transform()->set_localPosition({1.0f, -0.5f, 0.0f});
    b->set_layer(11);
    b->AddComponent<BoxCollider>();
    auto* rec = b->AddComponent<Recorder>();
    Steps(120);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.01f);  // resting on A; B sinks into the ground unhindered
    EXPECT_EQ(rec->Count("CollisionEnter"), 0);
}
