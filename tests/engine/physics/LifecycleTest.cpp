// Physics components through the object lifecycle: templates (builder and data), destruction,
// activation, the order inside a fixed step.
#include <nlohmann/json.hpp>

#include "PhysicsTestSupport.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsComponentTypes.h"

using namespace engine;
using phystest::kDt;
using phystest::PhysicsTest;
using phystest::Recorder;

namespace {

// Takes physics components through creation from templates, deactivation, destruction and scene
// changes, and compares the components with the number of objects and constraints in the active
// scene's world. That world is looked up again on each call, so no reference outlives a scene. A
// two-body cart serves as the template to be copied, and a small script writes a journal that
// shows the order inside a fixed step. The remaining tests cover manual stepping and the
// difference between the simulated and the displayed pose.
PhysicsWorld& World() {
    return PhysicsSystem::Get()->WorldFor(SceneManager::GetActiveScene());
}

// A body with a wheel on a hinge.
GameObject* BuildCart() {
    GameObject* root = GameObject::Create("Cart");
    root->AddComponent<BoxCollider>()->set_size({2.0f, 0.5f, 1.0f});
    root->AddComponent<Rigidbody>()->set_mass(10.0f);
    GameObject* wheel = GameObject::Create("Wheel");
    wheel->transform()->SetParent(root->transform(), false);
    wheel->transform()->set_localPosition({1.0f, -0.5f, 0.0f});
    wheel->AddComponent<SphereCollider>()->set_radius(0.4f);
    // The wheel has its own body although it is a child of the cart, so it moves through the hinge
    // and not merely with its parent. One cart thus brings two collision objects and one
    // constraint.
    wheel->AddComponent<Rigidbody>();
    auto* hinge = wheel->AddComponent<HingeJoint>();
    hinge->set_axis({0.0f, 0.0f, 1.0f});
    // This reference points inside the template, so copying has to redirect it to the root of the
    // copy.
    hinge->set_connectedBody(root->GetComponent<Rigidbody>());
    return root;
}

// The test must set both pointers before the first step, because they are used without a check.
// The journal is borrowed and has to outlive the steps that write to it.
struct Pusher : MonoBehaviour {
    Rigidbody* body = nullptr;
    std::vector<std::string>* journal = nullptr;
    void FixedUpdate() override {
        journal->push_back("FixedUpdate");
        body->set_velocity({1.0f, 0.0f, 0.0f});
    }
    void OnCollisionEnter(const Collision&) override { journal->push_back("CollisionEnter"); }
};

}  // namespace

TEST_F(PhysicsTest, InstantiatedTemplatesBuildTheirBulletObjectsAndDestroyingRemovesThem) {
    auto tpl = Template::FromBuilder("Cart", &BuildCart);
    GameObject* a = Object::Instantiate(*tpl, {0.0f, 5.0f, 0.0f}, QuaternionMath::identity());
    GameObject* b = Object::Instantiate(*tpl, {10.0f, 5.0f, 0.0f}, QuaternionMath::identity());
    Steps(1);
    // Two carts with a box and a wheel each make 4 objects, and one hinge each makes 2
    // constraints.
    EXPECT_EQ(World().collisionObjectCount(), 4);
    EXPECT_EQ(World().constraintCount(), 2);
    // The copy's hinge holds the copy's body, not the template's.
    auto* hinge = b->transform()->GetChild(0)->GetComponent<HingeJoint>();
    EXPECT_EQ(hinge->connectedBody(), b->GetComponent<Rigidbody>());
    Steps(30);
    EXPECT_LT(b->transform()->position().y, 5.0f);
    EXPECT_NEAR(
        glm::length(b->transform()->GetChild(0)->position() - b->transform()->TransformPoint({1.0f, -0.5f, 0.0f})),
        0.0f, 0.02f);
    // Destruction is deferred, so a step has to pass before the counts are read.
    Object::Destroy(a);
    Steps(1);
    EXPECT_EQ(World().collisionObjectCount(), 2);
    EXPECT_EQ(World().constraintCount(), 1);
    b->SetActive(false);
    // Deactivating takes the objects and the constraint out at once; no step lies between the call
    // and the count.
    EXPECT_EQ(World().collisionObjectCount(), 0);
    EXPECT_EQ(World().constraintCount(), 0);
    b->SetActive(true);
    // After reactivation one step is allowed for the objects and the hinge to be back in the
    // world.
    Steps(1);
    EXPECT_EQ(World().collisionObjectCount(), 2);
    EXPECT_EQ(World().constraintCount(), 1);
}

TEST_F(PhysicsTest, DataTemplatesReadPhysicsFields) {
    // The component types have to be registered before the template is read, since the data refers
    // to them by name.
    RegisterPhysicsComponentTypes();
    const char* text = R"({
    "name": "Bike", "position": [0, 3, 0],
    "components": [
      { "type": "Rigidbody", "fields": { "mass": 120, "drag": 0.5, "constraints": 56, "maxAngularVelocity": 20 } },
      { "type": "BoxCollider", "fields": { "size": [2, 1, 1], "material": { "dynamicFriction": 0.2, "frictionCombine": "Maximum" } } }
    ],
    "children": [ { "name": "Fork", "position": [1, -0.5, 0], "components": [
      { "type": "Rigidbody", "fields": { "mass": "heavy" } },
      { "type": "SphereCollider", "fields": { "radius": 0.3, "isTrigger": false } },
      { "type": "ConfigurableJoint", "fields": { "connectedBody": "", "yMotion": "Limited", "xMotion": 0,
          "linearLimitSpring": { "spring": 785, "damper": 75 }, "breakForce": "Infinity" } } ] } ]
  })";
    auto tpl = Template::FromJsonText("Bike", text);
    // These checks are fatal because the lines after them use the pointers.
    ASSERT_NE(tpl, nullptr);
    GameObject* bike = Object::Instantiate(*tpl);
    ASSERT_NE(bike, nullptr);
    auto* rb = bike->GetComponent<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FLOAT_EQ(rb->mass(), 120.0f);
    EXPECT_FLOAT_EQ(rb->drag(), 0.5f);
    // The data gives the flags as one number: 56 = 8 + 16 + 32, one bit for each of the three
    // flags named here.
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                                     RigidbodyConstraints::FreezeRotationY);
    EXPECT_FLOAT_EQ(rb->maxAngularVelocity(), 20.0f);
    auto* box = bike->GetComponent<BoxCollider>();
    ASSERT_NE(box->sharedMaterial(), nullptr);
    EXPECT_FLOAT_EQ(box->sharedMaterial()->dynamicFriction(), 0.2f);
    // The rule was written as a name, while xMotion below comes from the number 0; an enum field
    // may be given either way.
    EXPECT_EQ(box->sharedMaterial()->frictionCombine(), PhysicMaterialCombine::Maximum);
    GameObject* fork = bike->transform()->GetChild(0)->gameObject();
    // The bad value costs only its own field: the rest of the template is still read and built.
    EXPECT_FLOAT_EQ(fork->GetComponent<Rigidbody>()->mass(), 1.0f);  // wrong type keeps the default
    auto* joint = fork->GetComponent<ConfigurableJoint>();
    EXPECT_EQ(joint->connectedBody(), rb);
    EXPECT_EQ(joint->yMotion(), ConfigurableJointMotion::Limited);
    EXPECT_EQ(joint->xMotion(), ConfigurableJointMotion::Locked);
    EXPECT_FLOAT_EQ(joint->linearLimitSpring().spring, 785.0f);
    // JSON has no number for infinity, so the data writes it as a word.
    EXPECT_TRUE(std::isinf(joint->breakForce()));
    Steps(5);
    EXPECT_EQ(World().constraintCount(), 1);
}

TEST_F(PhysicsTest, ScriptsRunBeforeTheSimulationAndHearItsContactsInTheSameStep) {
    Ground(0.0f);
    // The centre is exactly one radius above the ground, so contact can be found in the very first
    // step.
    Rigidbody* ball = Ball({0.0f, 0.5f, 0.0f});
    std::vector<std::string> journal;
    auto* p = ball->gameObject()->AddComponent<Pusher>();
    p->body = ball;
    p->journal = &journal;
    Steps(1);
    // Fatal, because the two entries are read by index below.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0], "FixedUpdate");
    EXPECT_EQ(journal[1], "CollisionEnter");
    // At speed 1 one step covers up to kDt, and half of that leaves room for friction. Had the
    // simulation run before the script, x would still be 0.
    EXPECT_GT(ball->position().x, 0.5f * kDt);  // the velocity set in FixedUpdate moved it (less friction)
}

TEST_F(PhysicsTest, ManualSimulationWhenAutomaticSteppingIsOff) {
    Rigidbody* ball = Ball({0.0f, 10.0f, 0.0f});
    Physics::set_autoSimulation(false);
    Steps(5);
    // Exact equality is right here: no simulation has run, so the value is the one that was set.
    EXPECT_EQ(ball->position().y, 10.0f);
    Physics::Simulate(kDt);
    // The step updates the speed first and then moves with the new speed, so the first drop is g *
    // dt^2 and not half of it.
    EXPECT_NEAR(ball->position().y, 10.0f - 9.81f * kDt * kDt, 1e-4f);
    // A negative step is refused with a single logged error.
    Physics::Simulate(-1.0f);
    EXPECT_EQ(log->Count(LogType::Error), 1);
}

TEST_F(PhysicsTest, InterpolatedBodiesShowABlendBetweenStepsWithoutChangingTheSimulation) {
    Rigidbody* rb = Ball({0.0f, 10.0f, 0.0f});
    rb->set_useGravity(false);
    rb->set_interpolation(RigidbodyInterpolation::Interpolate);
    rb->set_velocity({1.0f, 0.0f, 0.0f});
    // Each frame lasts half a step, so four frames make two whole steps and the fifth ends midway
    // between steps.
    rt->RunFrames(4, kDt * 0.5f);  // two steps so far
    rt->RunFrames(1, kDt * 0.5f);  // a frame between steps
    const float physics = rb->position().x;
    // The display blends between the last two poses and so trails the body. Half a step at speed 1
    // is 0.5 * kDt.
    EXPECT_NEAR(rb->transform()->position().x, physics - 0.5f * kDt, 1e-4f);  // half-way from the last pose
    rt->RunFrames(35, kDt * 0.5f);
    // In total 5 + 35 = 40 half-step frames have run, which is 20 steps. A blended pose fed back
    // into the body would have left it short of this.
    EXPECT_NEAR(rb->position().x, 20.0f * kDt, 1e-4f);  // 20 steps of the true motion
}

TEST_F(PhysicsTest, EachSceneHasItsOwnWorldWhichGoesWithTheScene) {
    SceneManager::RegisterScene("Yard", [](Scene) {
        GameObject* ground = GameObject::Create("Ground");
        // The box is 1 high and centred on the origin, so its top is at 0.5 and a ball of radius
        // 0.5 comes to rest at 1.0.
        ground->AddComponent<BoxCollider>()->set_size({10.0f, 1.0f, 10.0f});
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->set_position({0.0f, 3.0f, 0.0f});
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<Rigidbody>();
    });
    SceneManager::RegisterScene("Empty", [](Scene) {});
    SceneManager::LoadScene("Yard");
    Steps(100);
    GameObject* ball = GameObject::Find("Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.01f);
    // Taken while Yard is loaded. The later check only asks for fewer worlds, so it does not
    // depend on how many others exist.
    const std::size_t worlds = PhysicsSystem::Get()->worlds().size();
    SceneManager::LoadScene("Empty");
    Steps(3);
    EXPECT_LT(PhysicsSystem::Get()->worlds().size(), worlds);
}
