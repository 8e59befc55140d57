// Physic materials: combine rules and their effect on sliding, shared and run-time changes, bounce.
#include "PhysicsTestSupport.h"

using namespace engine;
using phystest::kDt;
using phystest::PhysicsTest;

// Checks how two friction values and their rules combine, first as plain arithmetic and then
// through the distance a crate slides. The same case type feeds both suites, so the coefficient
// that the first expects is the one from which the second works out its distance. The last tests
// change a shared material while bodies are moving and compare a bouncy ball with a plain one.
struct CombineCase {
    float a;
    PhysicMaterialCombine ruleA;
    float b;
    PhysicMaterialCombine ruleB;
    float expected;
};

class CombineTable : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineTable, TheRuleOfHigherPriorityDecides) {
    const CombineCase c = GetParam();
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(c.a, c.ruleA, c.b, c.ruleB), c.expected);
    // The swapped call must give the same result, because which collider comes first in a pair
    // should not matter.
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(c.b, c.ruleB, c.a, c.ruleA), c.expected);
}

using PMC = PhysicMaterialCombine;
// The mixed rows rank the rules: Minimum beats Average, Multiply beats Minimum and Average,
// Maximum beats Multiply. For 0.2 and 0.6 Multiply gives 0.12 and Average 0.4.
INSTANTIATE_TEST_SUITE_P(Physics, CombineTable,
                         ::testing::Values(CombineCase{0.2f, PMC::Average, 0.6f, PMC::Average, 0.4f},
                                           CombineCase{0.2f, PMC::Average, 0.6f, PMC::Minimum, 0.2f},
                                           CombineCase{0.2f, PMC::Minimum, 0.6f, PMC::Multiply, 0.12f},
                                           CombineCase{0.2f, PMC::Multiply, 0.6f, PMC::Maximum, 0.6f},
                                           CombineCase{0.2f, PMC::Average, 0.6f, PMC::Multiply, 0.12f}));

// A crate launched along a long floor slides v^2 / (2 mu g) before it stops.
class SlideTable : public PhysicsTest, public ::testing::WithParamInterface<CombineCase> {
protected:
    // Static and dynamic friction get the same value on each side, so the slide depends on one
    // combined coefficient. The crate settles for ten steps before its start is noted, which keeps
    // the landing out of the distance.
    float Slide(const CombineCase& c) {
        auto floorMat = std::make_shared<PhysicMaterial>("Floor");
        floorMat->set_dynamicFriction(c.a);
        floorMat->set_staticFriction(c.a);
        floorMat->set_frictionCombine(c.ruleA);
        auto crateMat = std::make_shared<PhysicMaterial>("Crate");
        crateMat->set_dynamicFriction(c.b);
        crateMat->set_staticFriction(c.b);
        crateMat->set_frictionCombine(c.ruleB);
        Ground(0.0f, {200.0f, 1.0f, 10.0f})->set_sharedMaterial(floorMat);
        // The floor reaches from -100 to 100, which leaves ample room for the longest slide, about
        // 15.3 at a friction of 0.12.
        Rigidbody* crate = Crate({-80.0f, 0.5f, 0.0f});
        crate->GetComponent<BoxCollider>()->set_sharedMaterial(crateMat);
        Steps(10);
        const float x0 = crate->position().x;
        crate->set_velocity({6.0f, 0.0f, 0.0f});
        // The slide must end within these steps. The slowest case needs 6 / (0.12 * 9.81), about
        // 5.1 seconds.
        Steps(400);
        return crate->position().x - x0;
    }
};

TEST_P(SlideTable, SlidingDistanceFollowsTheCombinedFriction) {
    const CombineCase c = GetParam();
    // 36 is the square of the launch speed 6 set in Slide, so the two must change together. At 0.4
    // the distance is about 4.59.
    const float expected = 36.0f / (2.0f * c.expected * 9.81f);
    EXPECT_NEAR(Slide(c), expected, expected * 0.04f);
}

INSTANTIATE_TEST_SUITE_P(Physics, SlideTable,
                         ::testing::Values(CombineCase{0.2f, PMC::Average, 0.6f, PMC::Average, 0.4f},
                                           CombineCase{0.2f, PMC::Average, 0.6f, PMC::Multiply, 0.12f},
                                           CombineCase{0.2f, PMC::Maximum, 0.6f, PMC::Average, 0.6f}));

TEST_F(PhysicsTest, ASharedMaterialChangedAtRunTimeActsOnEveryColliderUsingIt) {
    auto ice = std::make_shared<PhysicMaterial>("Ice");
    Ground(0.0f, {200.0f, 1.0f, 10.0f})->set_sharedMaterial(ice);
    Rigidbody* a = Crate({-50.0f, 0.5f, 0.0f});
    // Three units apart in z, the crates do not touch, and each is slowed by the floor alone.
    Rigidbody* b = Crate({-50.0f, 0.5f, 3.0f});
    a->GetComponent<BoxCollider>()->set_sharedMaterial(ice);
    b->GetComponent<BoxCollider>()->set_sharedMaterial(ice);
    Steps(5);
    a->set_velocity({5.0f, 0.0f, 0.0f});
    b->set_velocity({5.0f, 0.0f, 0.0f});
    Steps(5);
    ice->set_dynamicFriction(0.0f);
    ice->set_staticFriction(0.0f);
    // Read after the friction is set to zero, so any slowing from here on means that a collider
    // still uses the old values. Both crates were launched alike and can share this reference.
    const float va = a->velocity().x;
    Steps(20);
    EXPECT_NEAR(a->velocity().x, va, 0.01f);
    EXPECT_NEAR(b->velocity().x, va, 0.01f);
    // A collider's own material is a copy: changing it leaves the shared one alone.
    PhysicMaterial* own = a->GetComponent<BoxCollider>()->material();
    // From here on this crate no longer follows the shared material.
    own->set_dynamicFriction(1.0f);
    EXPECT_NE(own, ice.get());
    EXPECT_FLOAT_EQ(ice->dynamicFriction(), 0.0f);
}

TEST_F(PhysicsTest, BouncinessReturnsFastImpactsAndIgnoresSlowOnes) {
    auto bouncy = std::make_shared<PhysicMaterial>("Bouncy");
    bouncy->set_bounciness(1.0f);
    // Maximum lets the ball's 1.0 win over the ground's own bounciness, so the ground needs no
    // material.
    bouncy->set_bounceCombine(PhysicMaterialCombine::Maximum);
    Ground(0.0f);
    Rigidbody* ball = Ball({0.0f, 5.0f, 0.0f});
    ball->GetComponent<SphereCollider>()->set_sharedMaterial(bouncy);
    // Dropped from the same height with the default material, this ball is the comparison and must
    // end at rest on its radius.
    Rigidbody* dull = Ball({3.0f, 5.0f, 0.0f});
    float highest = 0.0f;
    bool landed = false;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        // Heights count only after the first landing; otherwise the starting height of 5 would
        // satisfy the check by itself.
        if (ball->position().y < 0.6f) landed = true;
        if (landed) highest = std::max(highest, ball->position().y);
    }
    EXPECT_GT(highest, 4.0f);
    EXPECT_NEAR(dull->position().y, 0.5f, 0.01f);
}
