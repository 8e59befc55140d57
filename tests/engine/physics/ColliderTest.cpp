// Colliders: switching on and off, triggers passing through, bounds and closest points, triangle
// meshes, compound bodies.
#include "PhysicsTestSupport.h"

using namespace engine;
using phystest::kDt;
using phystest::PhysicsTest;

namespace {

// Two triangles forming a flat square of side 2*half at y = 0, facing up.
std::shared_ptr<CollisionMesh> Quad(float half) {
    std::vector<Vector3> v = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    // The order of the indices makes both normals point up: for 0, 2, 1 the cross product of the
    // edges is along +y. The triangles share the diagonal x = z; triangle 0 lies where x > z and
    // triangle 1 where x < z.
    std::vector<std::uint32_t> t = {0, 2, 1, 0, 3, 2};
    return std::make_shared<CollisionMesh>("Quad", v, t);
}

}  // namespace

TEST_F(PhysicsTest, ADisabledColliderLetsBodiesThroughUntilEnabledAgain) {
    BoxCollider* ground = Ground(0.0f);
    ground->set_enabled(false);
    Rigidbody* ball = Ball({0.0f, 1.0f, 0.0f});
    // 40 steps are 0.8 s, a fall of about 3 units from height 1. That takes the ball well below
    // the -1 the check asks for.
    Steps(40);
    EXPECT_LT(ball->position().y, -1.0f);
    ground->set_enabled(true);
    ball->set_position({0.0f, 2.0f, 0.0f});
    // A teleport keeps the velocity, and the ball has been falling for 0.8 s. Clearing it makes
    // this a fresh drop from height 2.
    ball->set_velocity(Vector3(0.0f));
    Steps(100);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.01f);
}

TEST_F(PhysicsTest, TriggersDoNotStopBodies) {
    BoxCollider* zone = Ground(0.0f);
    // The same drop as with a disabled collider, but this one stays enabled and still must not
    // hold the ball.
    zone->set_isTrigger(true);
    Rigidbody* ball = Ball({0.0f, 1.0f, 0.0f});
    Steps(40);
    EXPECT_LT(ball->position().y, -1.0f);
}

// Query and expected point are in world space. A query inside the shape is its own closest point,
// as with (10.2, 0, 0) in the sphere.
struct ClosestCase {
    int shape;  // 0 sphere, 1 box, 2 capsule
    Vector3 query;
    Vector3 expected;
};

class ClosestPointTable : public PhysicsTest, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestPointTable, ClosestPointLiesOnTheScaledRotatedShape) {
    const ClosestCase c = GetParam();
    GameObject* go = GameObject::Create("Shape");
    go->transform()->set_position({10.0f, 0.0f, 0.0f});
    go->transform()->set_localScale({2.0f, 2.0f, 2.0f});
    // A quarter turn about z takes the local y axis to world -x. The capsule, standing upright by
    // default, therefore lies along x and reaches 2 from its centre at 10, so a query at x = 20
    // gives 12.
    go->transform()->set_rotation(QuaternionMath::Euler(0.0f, 0.0f, 90.0f));
    Collider* col = nullptr;
    if (c.shape == 0) col = go->AddComponent<SphereCollider>();   // radius 1 world
    if (c.shape == 1) col = go->AddComponent<BoxCollider>();      // 2 x 2 x 2 world
    if (c.shape == 2) col = go->AddComponent<CapsuleCollider>();  // along world -x
    const Vector3 p = col->ClosestPoint(c.query);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Physics, ClosestPointTable,
                         ::testing::Values(ClosestCase{0, {10.0f, 5.0f, 0.0f}, {10.0f, 1.0f, 0.0f}},
                                           ClosestCase{0, {10.2f, 0.0f, 0.0f}, {10.2f, 0.0f, 0.0f}},  // inside
                                           ClosestCase{1, {13.0f, 3.0f, 0.0f}, {11.0f, 1.0f, 0.0f}},
                                           ClosestCase{1, {10.0f, 0.0f, -4.0f}, {10.0f, 0.0f, -1.0f}},
                                           ClosestCase{2, {20.0f, 0.0f, 0.0f}, {12.0f, 0.0f, 0.0f}},
                                           ClosestCase{2, {10.0f, 5.0f, 0.0f}, {10.0f, 1.0f, 0.0f}}));

TEST_F(PhysicsTest, BoundsFollowTheColliderAndClosestPointOnBoundsClamps) {
    // Ground puts the top face at the given height. A box 2 high with its top at 0 has its centre
    // at -1, and the extents are half the size.
    BoxCollider* box = Ground(0.0f, {4.0f, 2.0f, 6.0f});
    const Bounds b = box->bounds();
    EXPECT_NEAR(b.center.y, -1.0f, 1e-4f);
    EXPECT_NEAR(b.extents.x, 2.0f, 1e-3f);
    EXPECT_NEAR(b.extents.z, 3.0f, 1e-3f);
    // Each axis is clamped on its own: 10 to the side at 2, 5 to the top at 0, and 1 stays because
    // it lies inside.
    const Vector3 p = box->ClosestPointOnBounds({10.0f, 5.0f, 1.0f});
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, BodiesRestOnATriangleMeshAndRaysReportItsTriangles) {
    GameObject* track = GameObject::Create("Track");
    auto* mesh = track->AddComponent<MeshCollider>();
    mesh->set_sharedMesh(Quad(10.0f));
    // x = z puts the ball exactly on the diagonal the two triangles share, where a gap between
    // them would let it through.
    Rigidbody* ball = Ball({1.0f, 2.0f, 1.0f});
    Rigidbody* crate = Crate({-4.0f, 2.0f, -3.0f});
    Steps(120);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.01f);
    EXPECT_NEAR(crate->position().y, 0.5f, 0.01f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5.0f, 3.0f, 5.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.collider(), mesh);
    EXPECT_NEAR(hit.distance(), 3.0f, 1e-3f);
    EXPECT_NEAR(hit.normal().y, 1.0f, 1e-4f);
    // The ray comes down at x = -5, z = 5, on the x < z side of the diagonal, which is the second
    // triangle.
    EXPECT_EQ(hit.triangleIndex(), 1);
    // Back faces do not stop rays.
    EXPECT_FALSE(Physics::Raycast({5.0f, -3.0f, -5.0f}, {0.0f, 1.0f, 0.0f}, 10.0f));
}

TEST_F(PhysicsTest, AMeshColliderWithoutAMeshIsHarmless) {
    GameObject::Create("Empty")->AddComponent<MeshCollider>();
    Rigidbody* ball = Ball({0.0f, 1.0f, 0.0f});
    Steps(5);
    EXPECT_LT(ball->position().y, 1.0f);
    // Indices 1 and 2 point past the single vertex. The mesh is left without triangles and one
    // error is logged. As that is the whole error count, the collider without a mesh logged none.
    auto bad =
        std::make_shared<CollisionMesh>("Bad", std::vector<Vector3>{{0, 0, 0}}, std::vector<std::uint32_t>{0, 1, 2});
    EXPECT_EQ(bad->triangleCount(), 0);
    EXPECT_EQ(log->Count(LogType::Error), 1);
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheirBodyAndCountOnce) {
    Ground(0.0f);
    GameObject* bike = GameObject::Create("Bike");
    bike->transform()->set_position({0.0f, 3.0f, 0.0f});
    auto* rb = bike->AddComponent<Rigidbody>();
    for (float x : {-1.0f, 1.0f}) {
        GameObject* wheel = GameObject::Create("Wheel");
        wheel->transform()->SetParent(bike->transform(), false);
        // The wheel centres sit 0.5 below the body and their radius is 0.5, so the lowest point is
        // 1.0 below the body's origin. That is its resting height.
        wheel->transform()->set_localPosition({x, -0.5f, 0.0f});
        wheel->AddComponent<SphereCollider>()->set_radius(0.5f);
    }
    Steps(150);
    EXPECT_NEAR(rb->position().y, 1.0f, 0.01f);
    EXPECT_NEAR(rb->position().x, 0.0f, 0.01f);
    // The wheel has no body of its own and must report the one on its parent.
    EXPECT_EQ(rb->transform()->GetChild(0)->GetComponent<SphereCollider>()->attachedRigidbody(), rb);
}

TEST_F(PhysicsTest, BodiesSlideOverTheSeamsOfAFinelyCutMeshWithoutHopping) {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> t;
    // 401 pairs of points, 0.25 apart, run from x = -10 to 90. Even indices lie at z = -2 and odd
    // ones at z = 2.
    for (int i = 0; i <= 400; ++i) {
        const float x = -10.0f + 0.25f * static_cast<float>(i);
        v.emplace_back(x, 0.0f, -2.0f);
        v.emplace_back(x, 0.0f, 2.0f);
    }
    // Each cell between two neighbouring pairs becomes two triangles, wound so that both face up.
    for (std::uint32_t i = 0; i < 400; ++i)
        t.insert(t.end(), {2 * i, 2 * i + 1, 2 * i + 3, 2 * i, 2 * i + 3, 2 * i + 2});
    auto slick = std::make_shared<PhysicMaterial>("Slick");
    slick->set_dynamicFriction(0.0f);
    slick->set_staticFriction(0.0f);
    // Minimum lets the zero win whatever friction the ball has, so the contact cannot slow it or
    // set it rolling.
    slick->set_frictionCombine(PhysicMaterialCombine::Minimum);
    auto* track = GameObject::Create("Track")->AddComponent<MeshCollider>();
    track->set_sharedMesh(std::make_shared<CollisionMesh>("Strip", v, t));
    track->set_sharedMaterial(slick);
    Rigidbody* ball = Ball({-8.0f, 0.5f, 0.0f});
    // Lets the ball settle on the strip first, so that a landing is not measured as a hop.
    Steps(10);
    ball->set_velocity({10.0f, 0.0f, 0.0f});
    float hop = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // Keeps the largest vertical speed seen after a step. One step of gravity is 9.81 * 0.02 =
        // 0.196, so the limit of 0.25 leaves little room for a kick from a seam.
        hop = std::max(hop, std::abs(ball->velocity().y));
    }
    EXPECT_LT(hop, 0.25f);  // no more than a step of gravity
    // 100 steps at speed 10 cover 20 units and cross about 80 cell borders. Ending near x = 12
    // shows that none of them braked the ball.
    EXPECT_NEAR(ball->position().x, -8.0f + 100 * 10.0f * kDt, 0.2f);
}
