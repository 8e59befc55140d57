// The rider's IK on the shipped rider: hands on the bars, feet on the pegs, the hand solver's fade
// around tricks and its end at a crash, the analytic two-bone angles, and the lean poses of the targets.
#include <cmath>

#include "engine/animation/LimbIK.h"
#include "engine/animation/LookAtIK.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/abilities/IKLeanController.h"
#include "src/riding/abilities/LeanOld.h"
#include "src/riding/animation/GenericIK.h"
#include "src/riding/animation/LimbIKController.h"
#include "src/riding/animation/LimbexFabric.h"
#include "tests/src/riding_animation/AnimationTestSupport.h"

namespace mx::animtest {
namespace {

constexpr const char* kRagdoll = "Bike/Rider/PhysicsHips/Ragdoll";

engine::Transform* Find(CoreMX* core, const std::string& path) {
    return core->transform()->root()->Find(path);
}

bool Finite(const engine::Transform* t) {
    const engine::Vector3 p = t->position();
    const engine::Quaternion q = t->rotation();
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(q.w) && std::isfinite(q.x) &&
           std::isfinite(q.y) && std::isfinite(q.z);
}

TEST(GenericIKAngles, StraightFoldedAndOutOfReachAndDegenerateChainsGiveFiniteAngles) {
    struct Case {
        const char* name;
        float a, b, d;
        float mid, root;
    };
    const Case cases[] = {
        {"exactly at full reach: the asin branch, straight", 1.0f, 1.0f, 2.0f, 0.0f, 0.0f},
        {"beyond reach: straight", 1.0f, 1.0f, 3.0f, 0.0f, 0.0f},
        {"nearer than the bones fold: folded", 1.0f, 0.4f, 0.5f, 180.0f, 0.0f},
        {"a right angle at the middle", 1.0f, 1.0f, std::sqrt(2.0f), 90.0f, -45.0f},
        {"the goal at the root", 1.0f, 1.0f, 0.0f, 180.0f, 0.0f},
        {"a zero-length bone", 0.0f, 1.0f, 0.5f, 0.0f, 0.0f},
        {"not a number", NAN, 1.0f, 0.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GenericIK::Angles angles = GenericIK::Solve(c.a, c.b, c.d);
        ASSERT_TRUE(std::isfinite(angles.mid) && std::isfinite(angles.root));
        EXPECT_NEAR(angles.mid, c.mid, 1e-2f);
        EXPECT_NEAR(angles.root, c.root, 1e-2f);
    }
}

TEST_F(AnimationTest, AnAnalyticChainWithAZeroLengthBoneOrItsGoalAtTheRootStaysFinite) {
    auto* root = engine::GameObject::Create("Root")->transform();
    auto* mid = engine::GameObject::Create("Mid")->transform();
    auto* end = engine::GameObject::Create("End")->transform();
    auto* goal = engine::GameObject::Create("Goal")->transform();
    auto* hint = engine::GameObject::Create("Hint")->transform();
    mid->SetParent(root, false);
    end->SetParent(mid, false);
    auto* ik = root->gameObject()->AddComponent<GenericIK>();
    ik->Root = root;
    ik->Mid = mid;
    ik->End = end;
    ik->EndIK = goal;
    ik->MidIK = hint;
    hint->set_position(engine::Vector3(0.0f, 1.0f, 0.0f));
    end->set_localPosition(engine::Vector3(1.0f, 0.0f, 0.0f));  // mid on the root: a bone of no length
    goal->set_position(engine::Vector3(1.0f, 0.5f, 0.0f));
    Steps(1);
    EXPECT_TRUE(Finite(mid) && Finite(end) && Finite(root));
    mid->set_localPosition(engine::Vector3(1.0f, 0.0f, 0.0f));
    goal->set_position(root->position());  // the goal at the root, so no look direction either
    Steps(1);
    EXPECT_TRUE(Finite(mid) && Finite(end) && Finite(root));
}

TEST_F(AnimationTest, TheHandsHoldTheBarsAndTheFeetStandOnThePegs) {
    CoreMX* core = SpawnInAir();
    ASSERT_NE(animation, nullptr);
    // Riding along (a stopped bike puts the left foot down).
    for (int i = 0; i < 30; ++i) {
        core->rigidBody->set_velocity(engine::Vector3(10.0f, 0.0f, 0.0f));
        Steps(1);
    }
    const std::string arm = std::string(kRagdoll) + "/Pelvis/Torso/UpperArm_";
    const std::string leg = std::string(kRagdoll) + "/Pelvis/Thigh_";
    for (const char* side : {"L", "R"}) {
        SCOPED_TRACE(side);
        engine::Transform* hand = Find(core, arm + side + "/LowerArm_" + side + "/Hand_" + side);
        engine::Transform* bar = Find(core, std::string("Bike/Rider/IKLean/HandTarget_") + side);
        engine::Transform* foot = Find(core, leg + side + "/Shin_" + side + "/Foot_" + side);
        engine::Transform* peg = Find(core, std::string("Bike/Rider/IKLean/FootTarget_") + side);
        ASSERT_TRUE(hand && bar && foot && peg);
        EXPECT_LT(glm::distance(hand->position(), bar->position()), 0.02f);
        EXPECT_LT(glm::distance(foot->position(), peg->position()), 0.02f);
    }
}

TEST_F(AnimationTest, TheHandSolverFadesOutForATrickResumesAfterItAndStaysOffAfterACrash) {
    CoreMX* core = SpawnInAir();
    ASSERT_NE(animation, nullptr);
    LimbexFabric* hand = animation->LeftHandIk.Get();
    ASSERT_NE(hand, nullptr);
    Steps(5);
    EXPECT_TRUE(hand->Enabled);
    EXPECT_NEAR(hand->LerpFactor, 1.0f, 1e-4f);

    hand->StartTrickHandled();
    EXPECT_FALSE(hand->Enabled);  // at once: the hands follow the trick from this frame
    Steps(1);
    EXPECT_NEAR(hand->LerpFactor, 0.8f, 1e-4f);
    Steps(1);
    EXPECT_NEAR(hand->LerpFactor, 0.64f, 1e-4f);
    hand->EndTrickHandled();
    EXPECT_TRUE(hand->Enabled);
    Steps(1);
    EXPECT_NEAR(hand->LerpFactor, 0.64f + 0.2f * 0.36f, 1e-4f);  // rising from where it had fallen

    // A crash during a trick: the trick's end leaves every IK off (the crash takes the ragdoll out
    // of the bike, so its parts are found first).
    engine::GameObject* legIk = Find(core, std::string(kRagdoll) + "/Pelvis/Thigh_L/Shin_L/Foot_L")->gameObject();
    engine::GameObject* head = Find(core, std::string(kRagdoll) + "/Pelvis/Torso/Head")->gameObject();
    animation->DoTrick(4);
    core->_crash->DoCrash();
    hand->EndTrickHandled();
    EXPECT_FALSE(hand->Enabled);
    EXPECT_FALSE(legIk->GetComponent<LimbIKController>()->Enabled);
    EXPECT_FALSE(legIk->GetComponent<engine::LimbIK>()->enabled());
    EXPECT_FALSE(head->GetComponent<engine::LookAtIK>()->enabled());
}

TEST_F(AnimationTest, TheLeanPosesMoveTheTargetsAndTheFeetUseTheirRatesOnlyAboveATenth) {
    ASSERT_NE(SpawnInAir(), nullptr);
    ASSERT_NE(animation, nullptr);
    IKLeanController* lean = animation->IKLeanController.Get();
    ASSERT_NE(lean, nullptr);
    engine::Transform* elbow = lean->IKLElbow.Get();
    engine::Transform* foot = lean->IKLFoot.Get();
    ASSERT_TRUE(elbow && foot);
    // Held still: the rider animation would stand the rider down; these cases set the factor themselves.
    animation->set_enabled(false);
    animation->Lean->set_enabled(false);  // the lean would write its own state
    int changes = 0;
    lean->StateChanged.Add(engine::Delegate<void(LeanStates)>::Lambda([&changes](LeanStates) { ++changes; }));
    struct Case {
        float legFactor;
        bool idleStand;
        float share;  // of the gap the foot closes in one frame
    };
    const float dt = test::kRidingDt;
    for (const Case c : {Case{0.1f, true, lean->LeanIKSmooth}, Case{0.5f, true, lean->FootsSmoothStand * dt},
                         Case{0.5f, false, lean->FootsSmoothUp * dt}}) {
        SCOPED_TRACE(c.legFactor);
        lean->IdleStandLegPosFactor = c.legFactor;
        lean->IdleStand = c.idleStand;
        foot->set_localPosition(engine::Vector3(0.0f));
        const engine::Vector3 goal = glm::mix(lean->Idle.LFootPos, lean->Stand.LFootPos, c.legFactor);
        lean->CurrentState = LeanStates::Idle;
        Steps(1);
        EXPECT_LT(glm::distance(foot->localPosition(), goal * c.share), 1e-4f);
    }
    lean->CurrentState = LeanStates::Forward;
    Steps(3);
    EXPECT_EQ(changes, 1);
    EXPECT_LT(glm::distance(elbow->localPosition(), lean->Forward.LElbowPos),
              glm::distance(lean->Idle.LElbowPos, lean->Forward.LElbowPos));
}

}  // namespace
}  // namespace mx::animtest
