// Transform: Euler order and read-back range, world/local conversions, re-parenting, children.
#include "CoreTestSupport.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Probe;
using Lines = std::vector<std::string>;

namespace {
::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    // The failure text carries both vectors, so a failed check prints the values and not just
    // "false".
    if (VectorMath::Approximately(a, b, tol)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ToString(a) << " vs " << ToString(b);
}
}  // namespace

TEST(EulerAngles, AppliedZThenXThenYAndReadBackIn0To360) {
    // Pitch 90 turns forward down; yaw 90 turns forward to +x; roll applies first.
    EXPECT_TRUE(Near(QuaternionMath::Euler(90, 0, 0) * Vector3(0, 0, 1), {0, -1, 0}));
    EXPECT_TRUE(Near(QuaternionMath::Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0}));
    Quaternion q = QuaternionMath::Euler(30, 40, 50);
    // The rightmost factor acts on a vector first: roll 50 about z, then pitch 30 about x, then
    // yaw 40 about y. Swapping any two factors gives another rotation.
    Quaternion manual = QuaternionMath::AngleAxis(40, {0, 1, 0}) * QuaternionMath::AngleAxis(30, {1, 0, 0}) *
                        QuaternionMath::AngleAxis(50, {0, 0, 1});
    EXPECT_NEAR(QuaternionMath::Angle(q, manual), 0.0f, 1e-3f);
    struct Case {
        Vector3 in, out;
    } cases[] = {{{30, 40, 50}, {30, 40, 50}}, {{-10, 0, 0}, {350, 0, 0}},       {{0, -90, 0}, {0, 270, 0}},
                 {{0, 0, 370}, {0, 0, 10}},    {{10, 200, -30}, {10, 200, 330}}, {{0, 0, 0}, {0, 0, 0}}};
    for (const Case& c : cases) {
        // Angles are read back between 0 and 360, whatever range they were given in: -10 returns
        // as 350, 370 as 10 and -30 as 330.
        Vector3 e = QuaternionMath::EulerAngles(QuaternionMath::Euler(c.in));
        EXPECT_TRUE(Near(e, c.out, 2e-3f)) << "in " << ToString(c.in);
    }
    // Gimbal lock: pitch 90 still reads back to a rotation that does the same.
    Quaternion lock = QuaternionMath::Euler(90, 30, 20);
    Vector3 e = QuaternionMath::EulerAngles(lock);
    // At pitch 90, yaw and roll turn about the same vertical line and only their difference, 30 -
    // 20 = 10, shapes the result. So e.y and e.z are not compared with 30 and 20; the rebuilt
    // rotation is compared instead.
    EXPECT_NEAR(e.x, 90.0f, 1e-2f);
    EXPECT_LT(QuaternionMath::Angle(QuaternionMath::Euler(e), lock), 0.05f);
}

TEST_F(CoreTest, WorldAndLocalPoseThroughAHierarchy) {
    Transform* parent = GameObject::Create("P")->transform();
    Transform* child = GameObject::Create("C")->transform();
    child->SetParent(parent);
    parent->set_position({10, 0, 0});
    parent->set_eulerAngles({0, 90, 0});
    parent->set_localScale({2, 2, 2});
    child->set_localPosition({0, 0, 1});
    // Scale, then rotation, then position: (0,0,1) doubles to (0,0,2), yaw 90 turns it to (2,0,0),
    // and the parent's place makes it (12,0,0).
    EXPECT_TRUE(Near(child->position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child->forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1}));
    // A direction is only rotated, so its length stays 1. A vector is scaled too, giving 2, and a
    // point also takes the position.
    EXPECT_TRUE(Near(parent->TransformDirection({0, 0, 1}), {1, 0, 0}));
    EXPECT_TRUE(Near(parent->TransformVector({0, 0, 1}), {2, 0, 0}));
    EXPECT_TRUE(Near(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1}));
    child->set_position({10, 0, 4});
    // The parent's pose is undone in reverse: (10,0,4) less (10,0,0) is (0,0,4), turning back by
    // 90 gives (-4,0,0), and halving gives (-2,0,0).
    EXPECT_TRUE(Near(child->localPosition(), {-2, 0, 0}));
    child->set_rotation(QuaternionMath::identity());
    // To face the world's way, the child has to cancel its parent's yaw of 90, and -90 reads back
    // as 270.
    EXPECT_TRUE(Near(child->localEulerAngles(), {0, 270, 0}, 1e-3f));
    EXPECT_TRUE(Near(child->lossyScale(), {2, 2, 2}));
}

// A world pose given to a child lands where asked however often the parent turned in between.
TEST_F(CoreTest, WorldPoseUnderATurningParent) {
    Transform* parent = GameObject::Create("P")->transform();
    Transform* child = GameObject::Create("C")->transform();
    child->SetParent(parent);
    const Quaternion want = QuaternionMath::Euler(0, 0, 30);
    for (float yaw : {90.0f, -45.0f, 10.0f}) {
        // Nothing reads the child between this turn and the next write, so a local pose worked out
        // from the previous yaw would show up as a miss in the second or third round.
        parent->set_eulerAngles({0, yaw, 0});
        child->SetPositionAndRotation({1, 2, 3}, want);
        EXPECT_NEAR(QuaternionMath::Angle(child->rotation(), want), 0, 1e-3f) << yaw;
        EXPECT_TRUE(Near(child->position(), {1, 2, 3}));
        // The same target goes through the rotation-only setter as well, under the same parent
        // yaw.
        child->set_rotation(want);
        EXPECT_NEAR(QuaternionMath::Angle(child->rotation(), want), 0, 1e-3f) << yaw;
    }
}

TEST_F(CoreTest, ReparentingKeepsOrDropsTheWorldPose) {
    Transform* a = GameObject::Create("A")->transform();
    a->set_position({5, 0, 0});
    Transform* kept = GameObject::Create("Kept")->transform();
    kept->set_position({1, 1, 1});
    Transform* dropped = GameObject::Create("Dropped")->transform();
    dropped->set_position({1, 1, 1});
    kept->SetParent(a, true);
    dropped->SetParent(a, false);
    // Keeping the world pose rewrites the local one: (1,1,1) - (5,0,0) = (-4,1,1). Dropping it
    // leaves the local (1,1,1), which now lands at (6,1,1).
    EXPECT_TRUE(Near(kept->position(), {1, 1, 1}));
    EXPECT_TRUE(Near(kept->localPosition(), {-4, 1, 1}));
    EXPECT_TRUE(Near(dropped->position(), {6, 1, 1}));
    a->SetParent(kept);  // a cycle is refused
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "child of itself"));
    // Without a second argument the world pose is kept, so the object does not jump to its local
    // (-4,1,1).
    kept->SetParent(nullptr);
    EXPECT_TRUE(Near(kept->position(), {1, 1, 1}));
}

TEST_F(CoreTest, ChildrenOrderSiblingIndexAndPathLookup) {
    Transform* root = GameObject::Create("Root")->transform();
    std::vector<Transform*> kids;
    for (const char* n : {"A", "B", "C"}) {
        kids.push_back(GameObject::Create(n)->transform());
        kids.back()->SetParent(root);
    }
    Transform* deep = GameObject::Create("Deep")->transform();
    deep->SetParent(kids[1]);
    deep->gameObject()->SetActive(false);
    EXPECT_EQ(root->childCount(), 3);
    EXPECT_EQ(kids[2]->GetSiblingIndex(), 2);
    // The order becomes C, A, B; the others shift along and keep their own order.
    kids[2]->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), kids[2]);
    kids[2]->SetSiblingIndex(5);  // clamped to the end
    EXPECT_EQ(root->GetChild(2), kids[2]);
    // A path given to a transform starts below it, while GameObject::Find starts with the root
    // object's own name.
    EXPECT_EQ(root->Find("B/Deep"), deep);  // inactive children are found too
    EXPECT_EQ(root->Find("B/Missing"), nullptr);
    EXPECT_EQ(root->Find("A"), kids[0]);
    EXPECT_TRUE(deep->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(deep));
    EXPECT_EQ(root->GetChild(7), nullptr);
    EXPECT_EQ(GameObject::Find("Root/B"), kids[1]->gameObject());
    EXPECT_EQ(GameObject::Find("Root/B/Deep"), nullptr);  // inactive: not found by name
    EXPECT_EQ(deep->root(), root);
}

TEST_F(CoreTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* c = GameObject::Create("C");
    c->AddComponent<Probe>();
    // Discards the lines logged while the probe was set up, so the next Take holds only what
    // re-parenting caused.
    Take();
    c->transform()->SetParent(off->transform());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(Take(), (Lines{"C.OnDisable"}));
    // The object's own active flag was never changed, so leaving the inactive parent is enough to
    // enable it again.
    c->transform()->SetParent(nullptr);
    EXPECT_EQ(Take(), (Lines{"C.OnEnable"}));
}

TEST_F(CoreTest, MovementHelpers) {
    Transform* t = GameObject::Create("T")->transform();
    t->set_eulerAngles({0, 90, 0});
    t->Translate({0, 0, 1});  // along its own forward
    EXPECT_TRUE(Near(t->position(), {1, 0, 0}));
    t->Translate({0, 0, 1}, Space::World);
    EXPECT_TRUE(Near(t->position(), {1, 0, 1}));
    t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    // Yaw 90 about the origin takes z to x and x to -z, so (1,0,1) goes to (1,0,-1).
    EXPECT_TRUE(Near(t->position(), {1, 0, -1}));
    t->LookAt(Vector3(1, 0, 5));
    EXPECT_TRUE(Near(t->forward(), {0, 0, 1}));
    t->Rotate({0, 0, 90});
    // LookAt has just left the object facing +z with no roll, so a roll of 90 carries up from +y
    // to -x.
    EXPECT_TRUE(Near(t->up(), {-1, 0, 0}));
}
