// The foam pit: a vehicle inside is slowed on its body and both wheels, gets its drag back when it
// leaves, and a vehicle that replaces a crashed one inside the pit is slowed again.
#include "../RidingTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "src/riding/crash/FoamPitTrigger.h"

using namespace engine;
using namespace mx;
using ridetest::RidingTest;

namespace {

class FoamPit : public RidingTest {
protected:
    void SetUp() override {
        RidingTest::SetUp();
        GameObject* ground = GameObject::Create("Ground");
        ground->set_layer(RidingLayers::Ground);
        ground->transform()->set_position(Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<BoxCollider>()->set_size(Vector3(100.0f, 1.0f, 6.0f));
        GameObject* pit = GameObject::Create("FoamPit");
        pit->transform()->set_position(Vector3(0.0f, 1.0f, 0.0f));
        auto* box = pit->AddComponent<BoxCollider>();
        box->set_size(Vector3(4.0f, 2.0f, 4.0f));
        box->set_isTrigger(true);
        GameObject* splash = GameObject::Create("Splash");
        splash->transform()->set_position(Vector3(-8.0f, 0.3f, 0.0f));
        foam = pit->AddComponent<FoamPitTrigger>();
        foam->Particle = splash->transform();
        foam->TriggerLayers = 1 << RidingLayers::Bike;
    }
    static float Drag(const Ref<Rigidbody>& rb) { return rb->drag(); }
    FoamPitTrigger* foam = nullptr;
};

}  // namespace

TEST_F(FoamPit, SlowsTheVehicleInsideAndGivesItsDragBackWhenItLeaves) {
    CoreMX* core = Spawn({0.0f, 0.05f, 0.0f});
    ASSERT_NE(core, nullptr);
    const float ownDrag = core->rigidBody->drag();
    Steps(2);
    EXPECT_FLOAT_EQ(Drag(core->rigidBody), 200.0f);
    EXPECT_FLOAT_EQ(Drag(core->RearWheel), 200.0f);
    EXPECT_FLOAT_EQ(Drag(core->FrontWheel), 200.0f);
    // The splash came up under the entry point, at its own height.
    EXPECT_NEAR(foam->Particle->position().y, 0.3f, 1e-5f);
    EXPECT_GT(foam->Particle->position().x, -2.01f);

    core->transform()->parent()->set_position(Vector3(20.0f, 0.05f, 0.0f));
    Steps(2);
    EXPECT_FLOAT_EQ(Drag(core->rigidBody), ownDrag);
    EXPECT_FLOAT_EQ(Drag(core->RearWheel), 0.0f);
    EXPECT_FLOAT_EQ(Drag(core->FrontWheel), 0.0f);
    EXPECT_FALSE(foam->_oldFoamDrag.has_value());
}

TEST_F(FoamPit, AVehicleRespawnedInsideIsSlowedAgain) {
    CoreMX* crashed = Spawn({0.0f, 0.05f, 0.0f});
    ASSERT_NE(crashed, nullptr);
    Steps(2);
    ASSERT_FLOAT_EQ(Drag(crashed->rigidBody), 200.0f);
    // It never leaves the pit: the respawn destroys it and builds the next one in its place.
    Object::Destroy(crashed->transform()->parent()->gameObject());
    CoreMX* next = Spawn({0.5f, 0.05f, 0.0f});
    ASSERT_NE(next, nullptr);
    Steps(2);
    EXPECT_FLOAT_EQ(Drag(next->rigidBody), 200.0f);
    EXPECT_FLOAT_EQ(Drag(next->FrontWheel), 200.0f);
}
