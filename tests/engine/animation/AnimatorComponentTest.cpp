// The Animator, legacy Animation and IK components inside a running loop.
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FabrikIK.h"
#include "engine/animation/LimbIK.h"
#include "engine/animation/LookAtIK.h"
#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Runs the Animator, the legacy Animation and the IK components on real game objects, stepping a
// Runtime by hand and checking what reaches the objects. The rider component records what it
// receives: animation events by method name, the IK callback per layer, and the end of a trick.
// That last call comes from the state behaviour below, which looks for the rider from the animator
// upwards when its state is left. Controller() supplies the graph that ties these together, and
// the fixture must register the behaviour's name before that graph is loaded.
class Rider : public MonoBehaviour {
public:
    Rider() {
        // Animation events carry only a function name, so a method must be registered under that
        // name to receive them. TrickComplete is not registered because TrickExit calls it
        // directly.
        RegisterMethod("Fix", &Rider::Fix);
        RegisterMethod("Count", &Rider::Count);
    }
    void Fix(std::string arg) {
        ++fixes;
        lastArg = arg;
    }
    void Count(int n) { counted += n; }
    void OnAnimatorIK(int layer) override {
        ikLayers.push_back(layer);
        // Without a goal the callback only records the layer, so the rider can also be used in
        // tests that do no IK.
        if (Animator* a = GetComponent<Animator>(); a && ikGoal) {
            a->SetIKPosition(AvatarIKGoal::RightHand, *ikGoal);
            a->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
        }
    }
    void TrickComplete() { ++tricksCompleted; }
    int fixes = 0;
    int counted = 0;
    int tricksCompleted = 0;
    // Starts as a word that no event sends, so a call to Fix is told apart from no call at all.
    std::string lastArg = "unset";
    std::vector<int> ikLayers;
    std::optional<Vector3> ikGoal;
};

// Leaving a trick state ends the trick on the rider found from the animator upwards.
class TrickExit : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++enters; }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override {
        if (Rider* r = animator.GetComponentInParent<Rider>()) r->TrickComplete();
    }
    int enters = 0;
};

// Trick is entered from any state on the DoTrick trigger and returns to Idle at the end of its one
// second with no blend. "Nobody" names a function that the rider does not register. Both layers
// ask for the IK pass, and Stand does so at weight 0.
std::shared_ptr<AnimatorController> Controller() {
    auto c = AnimatorController::FromJson(R"({
      "clips": [{"name": "Idle", "length": 1, "loop": true},
                {"name": "Trick", "length": 1,
                 "events": [{"time": 0.5, "function": "Fix", "string": "hold"}, {"time": 0.6, "function": "Count", "int": 3},
                            {"time": 0.7, "function": "Nobody"}]}],
      "parameters": [{"name": "DoTrick", "type": "trigger"}, {"name": "Trick", "type": "float"}],
      "layers": [{"name": "Base Layer", "ikPass": true,
                  "states": [{"name": "Idle", "clip": "Idle"},
                             {"name": "Trick", "clip": "Trick", "behaviours": ["TestTrickExit"],
                              "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]}],
                  "anyState": [{"to": "Trick", "conditions": [{"mode": "If", "parameter": "DoTrick"}]}]},
                 {"name": "Stand", "weight": 0, "ikPass": true, "states": [{"name": "StandIdle", "clip": "Idle"}]}]
    })");
    return c;
}

class AnimatorLoop : public ::testing::Test {
protected:
    // The JSON names its behaviour "TestTrickExit", so the name must be known before a test calls
    // Controller().
    void SetUp() override { StateMachineBehaviour::Register<TrickExit>("TestTrickExit"); }
    Runtime rt;
};

TEST_F(AnimatorLoop, TriggerPlaysTrickDeliversEventsAndExitEndsTheTrick) {
    LogCapture log;
    GameObject* go = GameObject::Create("Rider");
    Rider* rider = go->AddComponent<Rider>();
    Animator* anim = go->AddComponent<Animator>();
    anim->set_runtimeAnimatorController(Controller());
    // Shows that the name in the JSON became a real behaviour object; the enters check below
    // dereferences the same lookup.
    ASSERT_NE(anim->GetBehaviour<TrickExit>(), nullptr);
    rt.Step(0.1f);
    anim->SetTrigger("DoTrick");
    rt.Step(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Trick"));
    EXPECT_EQ(anim->GetBehaviour<TrickExit>()->enters, 1);
    // Seven steps carry Trick past Fix at 0.5, Count at 0.6 and Nobody at 0.7, so the last one
    // logs the error. Four more steps go past 1.0, where the exit time sends the layer back to
    // Idle.
    for (int i = 0; i < 7; ++i) rt.Step(0.1f);  // to 0.7 of the trick
    EXPECT_EQ(rider->fixes, 1);
    EXPECT_EQ(rider->lastArg, "hold");
    EXPECT_EQ(rider->counted, 3);
    EXPECT_EQ(log.Count(LogType::Error), 1) << "the receiver-less event is reported once";
    EXPECT_TRUE(log.Contains("Nobody"));
    for (int i = 0; i < 4; ++i) rt.Step(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(rider->tricksCompleted, 1);
}

TEST_F(AnimatorLoop, IKPassRunsPerIKLayerAndSolvesGoalsOnMappedBones) {
    GameObject* go = GameObject::Create("Rider");
    Rider* rider = go->AddComponent<Rider>();
    Animator* anim = go->AddComponent<Animator>();
    anim->set_runtimeAnimatorController(Controller());
    GameObject* shoulder = GameObject::Create("Shoulder");
    GameObject* elbow = GameObject::Create("Elbow");
    GameObject* hand = GameObject::Create("Hand");
    shoulder->transform()->SetParent(go->transform(), false);
    elbow->transform()->SetParent(shoulder->transform(), false);
    hand->transform()->SetParent(elbow->transform(), false);
    elbow->transform()->set_localPosition(Vector3(1, 0, 0));
    // The small z offset keeps the arm from being dead straight, which leaves the solver a plane
    // to bend the elbow in.
    hand->transform()->set_localPosition(Vector3(1, 0, 0.1f));
    anim->SetBoneTransform(HumanBodyBones::RightUpperArm, shoulder->transform());
    anim->SetBoneTransform(HumanBodyBones::RightLowerArm, elbow->transform());
    anim->SetBoneTransform(HumanBodyBones::RightHand, hand->transform());
    // The goal lies about 1.56 from the shoulder and the two bones together reach about 2.0, so
    // the hand can get there exactly.
    rider->ikGoal = Vector3(1.0f, 1.2f, 0.0f);
    rt.Step(0.1f);
    // Layer 1 is called although its weight is 0; the callback depends on the layer's ikPass flag,
    // not on its weight.
    EXPECT_EQ(rider->ikLayers, (std::vector<int>{0, 1}));
    EXPECT_LT(glm::distance(hand->transform()->position(), *rider->ikGoal), 1e-3f);
}

TEST_F(AnimatorLoop, UnknownParameterWarnsOnceAndDisabledAnimatorHoldsStill) {
    LogCapture log;
    GameObject* go = GameObject::Create("Rider");
    Animator* anim = go->AddComponent<Animator>();
    anim->set_runtimeAnimatorController(Controller());
    anim->SetFloat("Missing", 1.0f);
    anim->SetFloat("Missing", 2.0f);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    anim->SetFloat(Animator::StringToHash("Trick"), 5.0f);
    EXPECT_EQ(anim->GetFloat("Trick"), 5.0f);
    // Set before disabling, so that the state time survives the disabled step. Idle lasts 1 s, so
    // seconds equal normalized time: 0.25 is held through the 0.5 s step, then 0.25 more gives
    // 0.5.
    anim->set_keepAnimatorStateOnDisable(true);
    rt.Step(0.25f);
    anim->set_enabled(false);
    rt.Step(0.5f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
    anim->set_enabled(true);
    rt.Step(0.25f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorLoop, LegacyAnimationPlaysNamedClipWithSpeedAndStopsAtTheEnd) {
    GameObject* go = GameObject::Create("Gate");
    Rider* rider = go->AddComponent<Rider>();
    Animation* a = go->AddComponent<Animation>();
    auto open = std::make_shared<AnimationClip>("Open", 1.0f, false);
    AnimationEvent e;
    e.time = 0.5f;
    e.functionName = "Count";
    e.intParameter = 1;
    e.argument = AnimationEventArgument::Int;
    open->AddEvent(e);
    a->AddClip(open, "Open");
    EXPECT_FALSE(a->Play("Missing"));
    ASSERT_TRUE(a->Play("Open"));
    (*a)["Open"]->set_speed(2.0f);
    // At speed 2 each 0.2 s step moves the clip by 0.4: to 0.4, then 0.8, which crosses the event
    // at 0.5, then past the end at 1.0.
    rt.Step(0.2f);
    EXPECT_NEAR((*a)["Open"]->time(), 0.4f, 1e-5f);
    EXPECT_TRUE(a->IsPlaying("Open"));
    rt.Step(0.2f);
    EXPECT_EQ(rider->counted, 1);
    rt.Step(0.2f);
    EXPECT_FALSE(a->isPlaying()) << "a once clip stops at its end";
}

// The limb component is added before the setter, yet the foot must meet the goal within the same
// step. That holds only if solving comes after LateUpdate, when the goal is written.
TEST_F(AnimatorLoop, LimbIKSolvesAfterLateUpdateWithTheGoalSetThere) {
    class GoalSetter : public MonoBehaviour {
    public:
        void LateUpdate() override {
            if (limb) limb->solver.SetIKPosition(goal);
        }
        LimbIK* limb = nullptr;
        Vector3 goal{0.0f, 1.5f, 0.0f};
    };
    GameObject* root = GameObject::Create("Thigh");
    GameObject* knee = GameObject::Create("Knee");
    GameObject* foot = GameObject::Create("Foot");
    knee->transform()->SetParent(root->transform(), false);
    foot->transform()->SetParent(knee->transform(), false);
    knee->transform()->set_localPosition(Vector3(1, 0, 0));
    foot->transform()->set_localPosition(Vector3(1, 0, 0.2f));
    LimbIK* limb = root->AddComponent<LimbIK>();
    limb->solver.bone1 = root->transform();
    limb->solver.bone2 = knee->transform();
    limb->solver.bone3 = foot->transform();
    // Only the foot's position is under test, so its rotation is not driven.
    limb->solver.IKRotationWeight = 0.0f;
    GoalSetter* setter = root->AddComponent<GoalSetter>();
    setter->limb = limb;
    rt.Step(0.02f);
    EXPECT_LT(glm::distance(foot->transform()->position(), setter->goal), 1e-3f);
    limb->set_enabled(false);
    // The goal moves to the opposite side, so a solver that still ran would pull the foot down to
    // y = -1.5.
    setter->goal = Vector3(0, -1.5f, 0);
    rt.Step(0.02f);
    EXPECT_GT(foot->transform()->position().y, 1.0f) << "a disabled solver leaves the pose alone";
}

TEST_F(AnimatorLoop, FabrikAndLookAtComponentsReachTheirTargets) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    b->transform()->SetParent(a->transform(), false);
    c->transform()->SetParent(b->transform(), false);
    b->transform()->set_localPosition(Vector3(0, 1, 0));
    c->transform()->set_localPosition(Vector3(0, 1, 0));
    GameObject* target = GameObject::Create("Target");
    target->transform()->set_position(Vector3(1.2f, 1.2f, 0));
    FabrikIK* chain = c->AddComponent<FabrikIK>();
    // Counts segments, not joints: from C up through B to A is 2. The target is about 1.70 from A,
    // within the chain's length of 2.
    chain->ChainLength = 2;
    chain->Target = target->transform();
    chain->Iterations = 30;
    rt.Step(0.02f);
    EXPECT_LT(glm::distance(c->transform()->position(), target->transform()->position()), 1e-2f);

    GameObject* head = GameObject::Create("Head");
    head->transform()->set_position(Vector3(0, 5, 0));
    LookAtIK* look = head->AddComponent<LookAtIK>();
    look->solver.head = head->transform();
    // With no clamping the head may turn all the way to the target, which lies level with it along
    // +X.
    look->solver.clampWeightHead = 0.0f;
    look->solver.IKPosition = Vector3(3, 5, 0);
    rt.Step(0.02f);
    EXPECT_GT(glm::dot(head->transform()->forward(), Vector3(1, 0, 0)), 0.999f);
}

}  // namespace
}  // namespace engine
