// The rider lean per input and pitch (state, IK state, rear friction, hips target), its head look,
// the start-line coefficient and the revert before a trick; the look target, the IK lean event and the
// simpler lean. The bike stands still; the test poses it and presses the lean keys.
#include <cmath>

#include "AbilitiesTestSupport.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicMaterial.h"
#include "src/riding/abilities/IKLeanController.h"
#include "src/riding/abilities/Lean.h"
#include "src/riding/abilities/LeanOld.h"
#include "src/riding/abilities/LookObjTarget.h"

using namespace engine;
using namespace mx;
using abilitytest::AbilitiesTest;

namespace {

void ExpectNear(const Vector3& got, const Vector3& want, float eps = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

class LeanRules : public abilitytest::AbilitiesTest {
protected:
    void SetUp() override {
        AbilitiesTest::SetUp();
        Physics::set_autoSimulation(false);
        core = Spawn({0.0f, 5.0f, 0.0f});
        ASSERT_NE(core, nullptr);
        core->AI = true;
        lean = core->transform()->root()->GetComponent<LeanOld>();
        ASSERT_NE(lean, nullptr);
        lean->LeanSpeed = 1000.0f;  // the hips reach each step's goal at once
        UIGameInputHandler::set_IsInput(true);
        Steps(1);
    }
    void Keys(bool forward, bool back) {
        auto set = [](KeyCode key, bool now, bool& before) {
            if (now != before) Input::InjectKey(key, now);
            before = now;
        };
        set(KeyCode::RightArrow, forward, forward_);
        set(KeyCode::LeftArrow, back, back_);
    }
    // The bike body at `eulerZ` degrees (nose up positive) spinning at `spin` rad/s about z.
    void Pose(float eulerZ, float spin, bool inAir) {
        core->rigidBody->set_rotation(QuaternionMath::Euler(0.0f, 0.0f, eulerZ));
        core->rigidBody->set_angularVelocity(Vector3(0.0f, 0.0f, spin));
        core->_ground->RearWheel()->IsGrounded = !inAir;
        core->_ground->FrontWheel()->IsGrounded = !inAir;
    }
    ConfigurableJoint* hips() const { return lean->PhysicsHipsJoint.Get(); }
    float Friction() const { return lean->RearWheelPhysMat->dynamicFriction(); }

    CoreMX* core = nullptr;
    LeanOld* lean = nullptr;
    bool forward_ = false;
    bool back_ = false;
};

struct LeanCase {
    const char* name;
    bool forward, back;
    float eulerZ, spin;
    LeanStates state;    // reported to the IK
    Vector3 hipsTarget;  // after one step
    float friction;
    float pitchCoef;
    float targetVisual;
};

class LeanSteps : public LeanRules, public ::testing::WithParamInterface<LeanCase> {};

}  // namespace

TEST_P(LeanSteps, StateFrictionAndHipsTargetFollowTheButtonsAndThePitch) {
    const LeanCase& c = GetParam();
    Keys(c.forward, c.back);
    Pose(c.eulerZ, c.spin, true);
    Steps(1);
    EXPECT_EQ(lean->LeanState, c.state);
    EXPECT_EQ(lean->prev_leanState, c.state);
    EXPECT_EQ(lean->IkLeanController->CurrentState, c.state);
    ExpectNear(hips()->targetPosition(), c.hipsTarget);
    EXPECT_FLOAT_EQ(Friction(), c.friction);
    EXPECT_FLOAT_EQ(lean->RearWheelPhysMat->staticFriction(), c.friction);
    EXPECT_NEAR(lean->pitch_coef, c.pitchCoef, 1e-4f);
    EXPECT_EQ(lean->target_visual_coef, c.targetVisual);
}

// Near upright the goal is the lean's target moved along the bike's right by pitch_coef * 0.2, then
// cut to 0.2; strongly pitched it is the target itself, 0.2 further forward with lean forward unless the
// nose rises. Level exactly (0 degrees) counts as strongly pitched.
INSTANTIATE_TEST_SUITE_P(
    Riding, LeanSteps,
    ::testing::Values(LeanCase{"IdleNoseUp5", false, false, 5.0f, 0.0f, LeanStates::Idle,
                               Vector3(std::cos(0.0872665f), std::sin(0.0872665f), 0.0f) * (1.0f / 30.0f), 1.17f,
                               1.0f / 6.0f, 1.0f},
                      LeanCase{"BothButtonsLeanForward", true, true, 10.0f, 0.0f, LeanStates::Forward,
                               Vector3(0.0f, -0.141421f, -0.141421f), 1.0f, 0.0f, 1.0f},
                      LeanCase{"BackNoseUp15", false, true, 15.0f, 0.0f, LeanStates::Back,
                               Vector3(0.0966f, 0.2259f, 0.2f) * (0.2f / 0.31686f), 1.25f, 0.5f, 1.0f},
                      LeanCase{"BackExactlyLevelIsStronglyPitched", false, true, 0.0f, 0.0f, LeanStates::Forward,
                               Vector3(0.0f, 0.2f, 0.2f), 1.25f, 0.0f, 0.0f},
                      LeanCase{"BackJustAboveLevel", false, true, 0.5f, 0.0f, LeanStates::Back,
                               Vector3(0.00236f, 0.14142f, 0.14140f), 1.25f, 0.016667f, 1.0f},
                      LeanCase{"UpsideDownSpinningNoseUpWithLeanForwardIsBack", true, false, 180.0f, 1.0f,
                               LeanStates::Back, Vector3(0.0f, -0.2f, -0.2f), 1.0f, 0.0f, 0.0f},
                      LeanCase{"UpsideDownSpinningNoseDownWithLeanForward", true, false, 180.0f, -1.0f,
                               LeanStates::Forward, Vector3(0.0f, -0.2f, -0.4f), 1.0f, 0.0f, 0.0f},
                      LeanCase{"UpsideDownWithoutButtons", false, false, 180.0f, -1.0f, LeanStates::Idle, Vector3(0.0f),
                               1.17f, 0.0f, 0.0f}),
    [](const ::testing::TestParamInfo<LeanCase>& i) { return std::string(i.param.name); });

TEST_F(LeanRules, TheStartBoostFactorScalesTheRearFriction) {
    lean->frictionFactor = 0.5f;
    Keys(false, true);
    Steps(1);
    EXPECT_FLOAT_EQ(Friction(), 0.625f);
}

TEST_F(LeanRules, TheHeadLooksWithTheSpinOnlyFullyInTheAir) {
    LookObjTarget* look = lean->LookObjTarget.Get();
    ASSERT_NE(look, nullptr);
    std::vector<HeadLookState> changes;
    look->LookStateChanged.Add(
        Delegate<void(HeadLookState)>::Lambda([&changes](HeadLookState s) { changes.push_back(s); }));

    Pose(200.0f, -3.0f, true);
    Steps(1);
    EXPECT_EQ(look->currentLookState, HeadLookState::LeanForward);
    Pose(200.0f, -2.0f, true);
    Steps(3);
    EXPECT_EQ(look->currentLookState, HeadLookState::LeanForward);  // kept
    Keys(false, true);
    Pose(200.0f, 1.0f, true);
    Steps(1);
    EXPECT_EQ(look->currentLookState, HeadLookState::LeanBack);
    Pose(200.0f, 1.0f, false);  // landed (the ground controller may see it one step later)
    Steps(2);
    EXPECT_EQ(look->currentLookState, HeadLookState::LookForwardIdle);
    Pose(50.0f, -3.0f, true);  // strongly pitched, but not past 60 degrees
    Steps(1);
    EXPECT_EQ(look->currentLookState, HeadLookState::LookForwardIdle);
    EXPECT_EQ(changes, (std::vector<HeadLookState>{HeadLookState::LeanForward, HeadLookState::LeanBack,
                                                   HeadLookState::LookForwardIdle}));
}

TEST_F(LeanRules, TheStartLineLeanFollowsTheButtonsEachFrame) {
    Keys(true, true);
    Steps(1);
    EXPECT_NEAR(lean->ForStartLineCoef, 0.15f, 1e-5f);
    Steps(1);
    EXPECT_NEAR(lean->ForStartLineCoef, 0.2775f, 1e-5f);
    Keys(false, true);
    Steps(1);
    EXPECT_NEAR(lean->ForStartLineCoef, 0.2775f * 0.85f - 0.15f, 1e-5f);
}

TEST_F(LeanRules, BeforeATrickTheHipsGoBackToTheMiddleFirst) {
    Keys(false, true);
    Pose(10.0f, 0.0f, false);
    Steps(1);
    const float start = glm::length(hips()->targetPosition());
    ASSERT_GT(start, 0.19f);
    int calls = 0;
    lean->StartCoroutine(lean->RevertToIdlePoseBeforeTrick([&calls] { ++calls; }));
    EXPECT_TRUE(lean->RevertToIdleBeforeTrick);
    int steps = 0;
    while (calls == 0 && steps < 40) {
        Steps(1);
        ++steps;
    }
    EXPECT_EQ(calls, 1);
    // 30 % of the way each physics step until within 0.01: 0.7^n * start <= 0.01.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(std::log(0.01f / start) / std::log(0.7f))));
    EXPECT_FALSE(lean->RevertToIdleBeforeTrick);
    EXPECT_LE(glm::length(hips()->targetPosition()), 0.01f);
    EXPECT_EQ(lean->LeanState, LeanStates::Back);  // the lean itself kept being reported

    lean->StartCoroutine(lean->RevertToIdlePoseBeforeTrick([&calls] { ++calls; }));
    EXPECT_EQ(calls, 2);  // already in the middle: at once
}

TEST_F(LeanRules, TheVisualHipsFollowTheLeanOffsetNearUpright) {
    lean->VisualLeanBackOffset = Vector3(-0.1f, 0.1f, 0.05f);
    lean->VisualOffsetSmooth = 1.0f;
    lean->visual_coef = 1.0f;
    lean->target_visual_coef = 1.0f;
    Keys(false, true);
    Pose(15.0f, 0.0f, false);  // pitch_coef 0.5: a = 1, b = 0.5
    Steps(1);
    const Transform* at = hips()->transform();
    const Vector3 want = at->position() + at->forward() * -0.1f + at->up() * (0.1f + 0.05f * 0.5f);
    ExpectNear(lean->VisualHipsPosition, want);
}

TEST_F(AbilitiesTest, TheLookTargetCirclesTheBodyAtTheAngleOfItsState) {
    GameObject* bodyGo = GameObject::Create("Body");
    bodyGo->transform()->set_position(Vector3(3.0f, 2.0f, 0.0f));
    bodyGo->transform()->set_rotation(QuaternionMath::Euler(0.0f, 0.0f, 30.0f));
    auto* look = GameObject::Create("Look")->AddComponent<LookObjTarget>();
    look->Body = bodyGo->transform();
    int changes = 0;
    look->LookStateChanged.Add(Delegate<void(HeadLookState)>::Lambda([&changes](HeadLookState) { ++changes; }));
    Steps(1);
    EXPECT_EQ(changes, 1);  // set to look forward when it starts
    EXPECT_NEAR(look->TargetCoefficient(), 0.375f, 1e-4f);
    look->SetLookState(HeadLookState::LeanForward);
    EXPECT_EQ(look->TargetCoefficient(), 0.0f);
    look->SetLookState(HeadLookState::LeanBack);
    EXPECT_EQ(look->TargetCoefficient(), 1.0f);
    EXPECT_EQ(changes, 3);
    Steps(200);
    const float rad = (look->MaxLookAngle + 30.0f) * Mathf::Deg2Rad;
    ExpectNear(look->transform()->position(), Vector3(3.0f + 10.0f * std::cos(rad), 2.0f + 10.0f * std::sin(rad), 0.0f),
               1e-3f);
}

TEST_F(AbilitiesTest, TheIkLeanControllerReportsEachChangeOnceAfterTheFrame) {
    auto* ik = GameObject::Create("IK")->AddComponent<IKLeanController>();
    std::vector<LeanStates> changes;
    ik->StateChanged.Add(Delegate<void(LeanStates)>::Lambda([&changes](LeanStates s) { changes.push_back(s); }));
    ik->CurrentState = LeanStates::Back;
    ik->CurrentState = LeanStates::Forward;
    Steps(1);
    Steps(1);
    ik->CurrentState = LeanStates::Idle;
    Steps(1);
    EXPECT_EQ(changes, (std::vector<LeanStates>{LeanStates::Forward, LeanStates::Idle}));
}

TEST_F(AbilitiesTest, TheSimpleLeanAimsFromTheBalancePointOfThePitch) {
    Physics::set_autoSimulation(false);
    GameObject* bike = GameObject::Create("Bike");
    auto* body = bike->AddComponent<Rigidbody>();
    auto* joint = bike->AddComponent<ConfigurableJoint>();
    auto* simple = bike->AddComponent<Lean>();
    simple->PhysicsHipsJoint = joint;
    simple->PhysicsRootBody = body;
    simple->LeanSpeed = 1000.0f;
    simple->FollowJointSpped = 1000.0f;
    UIGameInputHandler::set_IsInput(true);
    Input::InjectKey(KeyCode::RightArrow, true);
    Steps(2);  // the keys are copied each frame, then used in the next step
    // Level: the balance point is halfway between the targets.
    ExpectNear(joint->targetPosition(), Vector3(0.0f, -0.07f - 0.025f, -0.2f));
    Input::InjectKey(KeyCode::RightArrow, false);
    Input::InjectKey(KeyCode::LeftArrow, true);
    body->set_rotation(QuaternionMath::Euler(0.0f, 0.0f, 20.0f));  // nose up 20: the balance point is the back target
    Steps(2);
    ExpectNear(joint->targetPosition(), Vector3(0.0f));
}
