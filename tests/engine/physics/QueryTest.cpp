// Ray casts and sphere overlaps: closest hits, layer masks, triggers, compound children.
#include "PhysicsTestSupport.h"

using namespace engine;
using phystest::PhysicsTest;

namespace {

// No Rigidbody is added, so hits on it report a null body. The size stays at the default, a unit
// cube: centred at z = 5 it spans 4.5 to 5.5. The layer is an index, while the queries take bit
// masks such as 1 << layer.
Collider* StaticBox(const std::string& name, const Vector3& pos, int layer, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    // Placed before the collider is added, so the collider starts out in its final place and needs
    // no sync.
    go->transform()->set_position(pos);
    go->set_layer(layer);
    auto* box = go->AddComponent<BoxCollider>();
    box->set_isTrigger(trigger);
    return box;
}

}  // namespace

TEST_F(PhysicsTest, RaycastFindsTheClosestHitThatTheMaskAllows) {
    Collider* near = StaticBox("Near", {0.0f, 0.0f, 5.0f}, 8);
    Collider* far = StaticBox("Far", {0.0f, 0.0f, 10.0f}, 9);
    RaycastHit hit;
    // The ray starts at the origin along +z and meets Near's front face at 5 - 0.5 = 4.5, whose
    // normal points back at the origin.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(hit.collider(), near);
    EXPECT_NEAR(hit.distance(), 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point().z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal().z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    // Without a body the hit's transform is the collider's own; the compound test below shows the
    // other case.
    EXPECT_EQ(hit.transform(), near->transform());

    // The mask holds layer 9 alone, so the ray passes through Near on layer 8 and reaches Far.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {0.0f, 0.0f, 1.0f}, hit, Mathf::Infinity, 1 << 9));
    EXPECT_EQ(hit.collider(), far);
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), {0.0f, 0.0f, 1.0f}, 4.0f));  // too short
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), {0.0f, 0.0f, 1.0f}, hit, 100.0f, 1 << 10));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f), 100.0f));  // no direction
    // The ignore-raycast layer is left out by default.
    near->gameObject()->set_layer(2);
    // No step or sync runs after the layer change, so the next query has to see it at once.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(hit.collider(), far);

    // AllLayers brings layer 2 back in, so both boxes are hit. The checks by index also pin the
    // order, nearest first.
    const std::vector<RaycastHit> all =
        Physics::RaycastAll(Vector3(0.0f), {0.0f, 0.0f, 1.0f}, 100.0f, Physics::AllLayers);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider(), near);
    EXPECT_EQ(all[1].collider(), far);
}

// One row of the table: the global flag, the argument given to the query and whether the trigger
// is then expected to be found.
struct TriggerQueryCase {
    bool globalHitsTriggers;
    QueryTriggerInteraction q;
    bool hitsTrigger;
};

class TriggerQueryTable : public PhysicsTest, public ::testing::WithParamInterface<TriggerQueryCase> {};

TEST_P(TriggerQueryTable, QueriesSeeTriggersWhenAsked) {
    const TriggerQueryCase c = GetParam();
    Collider* trigger = StaticBox("Trigger", {0.0f, 0.0f, 5.0f}, 0, true);
    Collider* wall = StaticBox("Wall", {0.0f, 0.0f, 10.0f}, 0);
    // The flag matters for the UseGlobal rows; in the other two the argument must override it.
    Physics::set_queriesHitTriggers(c.globalHitsTriggers);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {0.0f, 0.0f, 1.0f}, hit, 100.0f, Physics::AllLayers, c.q));
    // The trigger stands in front of the wall, so the collider that is hit tells whether the
    // trigger was seen or passed through.
    EXPECT_EQ(hit.collider(), c.hitsTrigger ? trigger : wall);
    // The small sphere lies wholly inside the trigger and far from the wall, whose near face is at
    // z = 9.5, so the result is one collider or none.
    const auto inside = Physics::OverlapSphere({0.0f, 0.0f, 5.0f}, 0.1f, Physics::AllLayers, c.q);
    EXPECT_EQ(inside.size(), c.hitsTrigger ? 1u : 0u);
}

// The first two rows follow the flag both ways. The last two set the flag against the argument, so
// they fail if the argument is ignored.
INSTANTIATE_TEST_SUITE_P(Physics, TriggerQueryTable,
                         ::testing::Values(TriggerQueryCase{true, QueryTriggerInteraction::UseGlobal, true},
                                           TriggerQueryCase{false, QueryTriggerInteraction::UseGlobal, false},
                                           TriggerQueryCase{false, QueryTriggerInteraction::Collide, true},
                                           TriggerQueryCase{true, QueryTriggerInteraction::Ignore, false}));

TEST_F(PhysicsTest, OverlapSphereListsEachColliderInReachOnceWithinTheMask) {
    // Along x, A spans -0.5 to 0.5, B 1.5 to 2.5, C 9.5 to 10.5 and the ball -2 to -1. The sphere
    // radii below are picked against these edges.
    Collider* a = StaticBox("A", {0.0f, 0.0f, 0.0f}, 8);
    Collider* b = StaticBox("B", {2.0f, 0.0f, 0.0f}, 9);
    StaticBox("C", {10.0f, 0.0f, 0.0f}, 8);
    Rigidbody* ball = Ball({-1.5f, 0.0f, 0.0f}, 0.5f);
    ball->set_useGravity(false);
    ball->gameObject()->set_layer(8);
    // Reaches from x = 0.4 to 1.6, so it cuts 0.1 into both A and B and stays clear of the ball.
    std::vector<Collider*> found = Physics::OverlapSphere({1.0f, 0.0f, 0.0f}, 0.6f);
    EXPECT_EQ(found.size(), 2u);
    // Searched rather than indexed, because the test does not rely on the order of overlap
    // results.
    EXPECT_NE(std::find(found.begin(), found.end(), a), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), b), found.end());
    found = Physics::OverlapSphere({1.0f, 0.0f, 0.0f}, 0.6f, 1 << 9);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], b);
    // Reaches from x = -1.55 to -0.45: past the ball's edge at -1 and just 0.05 into A's face at
    // -0.5.
    found = Physics::OverlapSphere({-1.0f, 0.0f, 0.0f}, 0.55f, 1 << 8);
    EXPECT_EQ(found.size(), 2u);  // box A and the ball
    EXPECT_TRUE(Physics::CheckSphere({10.0f, 0.0f, 0.0f}, 0.1f, 1 << 8));
    EXPECT_FALSE(Physics::CheckSphere({10.0f, 0.0f, 0.0f}, 0.1f, 1 << 9));
    EXPECT_FALSE(Physics::CheckSphere({5.0f, 5.0f, 0.0f}, 1.0f));
}

TEST_F(PhysicsTest, QueriesNameTheChildColliderOfACompoundBody) {
    GameObject* body = GameObject::Create("Body");
    auto* rb = body->AddComponent<Rigidbody>();
    rb->set_isKinematic(true);
    std::vector<Collider*> parts;
    for (int i = 0; i < 3; ++i) {
        GameObject* part = GameObject::Create("Part" + std::to_string(i));
        // With false the part keeps its local values instead of its world position; the next line
        // then sets the offset from the body. The body stays at the origin, so the parts sit at x
        // = 0, 3 and 6 on layers 8, 9 and 10.
        part->transform()->SetParent(body->transform(), false);
        part->transform()->set_localPosition({3.0f * static_cast<float>(i), 0.0f, 0.0f});
        part->set_layer(8 + i);
        parts.push_back(part->AddComponent<BoxCollider>());
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({6.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.collider(), parts[2]);
    // The collider names the child that was hit, while the body and the transform are those of the
    // parent that carries the Rigidbody.
    EXPECT_EQ(hit.rigidbody(), rb);
    EXPECT_EQ(hit.transform(), body->transform());
    // Layer 9 is the middle part at x = 3, which a ray straight down at x = 6 misses.
    EXPECT_FALSE(Physics::Raycast({6.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f, 1 << 9));
    // Reaches from x = 1 to 5, between the first part's edge at 0.5 and the last one's at 5.5, so
    // the middle part is the sole candidate.
    const auto found = Physics::OverlapSphere({3.0f, 0.0f, 0.0f}, 2.0f, 1 << 9);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], parts[1]);
}

TEST_F(PhysicsTest, QueriesSeeMovedTransformsAfterTheNextStepOrAnExplicitSync) {
    Collider* wall = StaticBox("Wall", {0.0f, 0.0f, 5.0f}, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {0.0f, 0.0f, 1.0f}, hit));
    wall->transform()->set_position({0.0f, 0.0f, 8.0f});
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_NEAR(hit.distance(), 4.5f, 1e-3f);  // still where the last step saw it
    Physics::SyncTransforms();
    // After the sync the near face is at 8 - 0.5 = 7.5.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_NEAR(hit.distance(), 7.5f, 1e-3f);
    Physics::set_autoSyncTransforms(true);
    wall->transform()->set_position({0.0f, 0.0f, 3.0f});
    // With automatic sync on, the query itself picks up the move: 3 - 0.5 = 2.5, with no step or
    // explicit sync.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_NEAR(hit.distance(), 2.5f, 1e-3f);
    // New colliders count at once either way.
    Physics::set_autoSyncTransforms(false);
    // Its near face at z = 1 lies in front of the wall's at 2.5, so it wins if the query knows it
    // already.
    Collider* nearer = StaticBox("Nearer", {0.0f, 0.0f, 1.5f}, 0);
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(hit.collider(), nearer);
}
