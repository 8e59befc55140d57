// Wheel contact and the grounded state: from real contacts on the test track, and the sensor rules
// (trigger mode, the trigger count floor, the ground mask) and the layer rule on their own.
#include "RidingTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"
#include "src/riding/LayerRule.h"
#include "src/riding/TestTrack.h"
#include "src/riding/WheelsMXController.h"

using namespace engine;
using namespace mx;
using ridetest::RidingTest;

namespace {

// Runs with the physics simulation on, so wheel contacts come from the bike really falling onto
// the track and not from flags set by hand.
class OnTrack : public RidingTest {
protected:
    void SetUp() override {
        RidingTest::SetUp();
        TestTrack::Build();
    }
    // Records every grounded-state change and jump event of a vehicle.
    void Watch(CoreMX* core) {
        // Must be attached before the first step, because the change to InAirBoth already happens
        // there and the tests expect it as the first entry.
        core->OnGroundedStateChange.Add([this, core] { states.push_back(core->CurrentGroundedState()); });
        core->_ground->JumpEvent.Add([this] { ++jumps; });
    }
    std::vector<GroundedState> states;
    int jumps = 0;
};

}  // namespace

TEST_F(OnTrack, ASpawnAboveTheTrackJumpsFirstAndLandsOnBothWheels) {
    CoreMX* core = Spawn({5.0f, 0.6f, 0.0f});
    ASSERT_NE(core, nullptr);
    Watch(core);
    Steps(1);
    // One step is enough for the bike to count as airborne, and that change raises the jump event
    // although no ramp was involved.
    EXPECT_EQ(states, (std::vector<GroundedState>{GroundedState::InAirBoth}));
    EXPECT_EQ(jumps, 1);
    Steps(100);
    // Guards the call to back() below. Two is a minimum: the wheels may touch one after the other,
    // so states in between are allowed.
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states.back(), GroundedState::BothGrounded);
    EXPECT_EQ(jumps, 1);
    EXPECT_TRUE(core->IsGroundBoth());
    // Resting on flat ground: the sensors report the ground's normal.
    EXPECT_NEAR(core->_ground->RearWheel()->LastHitNormal().y, 1.0f, 1e-3f);
    EXPECT_NEAR(core->_ground->FrontWheel()->LastHitNormal().y, 1.0f, 1e-3f);
    // And it stays put: no flicker while standing.
    const std::size_t settled = states.size();
    Steps(100);
    EXPECT_EQ(states.size(), settled);
    EXPECT_TRUE(core->IsStanding());
}

TEST_F(OnTrack, ARearFirstLandingGoesThroughRearGrounded) {
    CoreMX* core = Spawn({5.0f, 0.2f, 0.0f}, 15.0f);  // nose up, the rear wheel just above the ground
    ASSERT_NE(core, nullptr);
    Watch(core);
    Steps(150);
    // Only the first three states are fixed; whatever follows the landing is left open.
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0], GroundedState::InAirBoth);
    EXPECT_EQ(states[1], GroundedState::RearGrounded);
    EXPECT_EQ(states[2], GroundedState::BothGrounded);
    EXPECT_EQ(jumps, 1);  // only the spawn
}

TEST_F(OnTrack, TimeInAirCountsOnlyInTheAirAndDropsAtTheFirstContact) {
    CoreMX* core = Spawn({5.0f, 1.5f, 0.0f});
    ASSERT_NE(core, nullptr);
    GroundMXController* ground = core->_ground.Get();
    float longest = 0.0f;
    bool droppedAtContact = false;
    for (int i = 0; i < 120; ++i) {
        // Read before the step because the step that brings contact also resets the timer. A value
        // above 0 here proves that the bike had been flying.
        const float before = ground->TimeInAir;
        Steps(1);
        longest = std::max(longest, ground->TimeInAir);
        if (before > 0.0f && ground->groundedState != GroundedState::InAirBoth) {
            droppedAtContact = ground->TimeInAir == 0.0f;
            break;
        }
    }
    // Also fails if no contact came within the 120 steps, as the flag then keeps its initial
    // false.
    EXPECT_TRUE(droppedAtContact);
    // Falling about 1.45 m takes about 0.54 s.
    EXPECT_NEAR(longest, 0.54f, 0.06f);
}

TEST_F(OnTrack, TheWheelCapsAreSetEveryStep) {
    CoreMX* core = Spawn({5.0f, 0.6f, 0.0f});
    ASSERT_NE(core, nullptr);
    // Any value other than 60 would do: it shows that the step writes the cap again and that it is
    // not merely set at the spawn.
    core->RearWheel->set_maxAngularVelocity(7.0f);
    Steps(1);
    EXPECT_EQ(core->RearWheel->maxAngularVelocity(), 60.0f);
    EXPECT_EQ(core->FrontWheel->maxAngularVelocity(), 60.0f);
}

// ---------------------------------------------------------------------------------------------

namespace {

// Calls the wheel's contact callbacks directly with made-up contacts, so each rule can be checked
// without a moving body.
class Sensor : public RidingTest {
protected:
    void SetUp() override {
        RidingTest::SetUp();
        Physics::set_autoSimulation(false);
        GameObject* go = GameObject::Create("Wheel");
        wheel = go->AddComponent<WheelMXTrigger>();
        // The mask is a set of bits, one for each layer, so the layer number has to be shifted.
        // Layer 0, used for the spectator box, stays outside it.
        wheel->GroundMask = 1 << RidingLayers::Ground;
        ground = Box("GroundPiece", RidingLayers::Ground);
        other = Box("Spectator", 0);
    }
    static BoxCollider* Box(const char* name, int layer) {
        GameObject* go = GameObject::Create(name);
        go->set_layer(layer);
        return go->AddComponent<BoxCollider>();
    }
    // The normal has unit length and leans to z on purpose: a z of 0.6 read back must come from
    // this contact and not from a default upward normal.
    static Collision Touch(Collider* c) {
        return Collision(c, nullptr, {ContactPoint({0, 0, 0}, {0.0f, 0.8f, 0.6f}, -0.01f, 1.0f, nullptr, c)},
                         Vector3(0.0f), Vector3(0.0f));
    }
    WheelMXTrigger* wheel = nullptr;
    BoxCollider* ground = nullptr;
    BoxCollider* other = nullptr;
};

}  // namespace

TEST_F(Sensor, OnlyAGroundContactGroundsTheWheelAndItsEndUngroundsIt) {
    wheel->OnCollisionStay(Touch(other));
    EXPECT_FALSE(wheel->IsGrounded);
    wheel->OnTriggerEnter(*ground);  // not in trigger mode: ignored
    EXPECT_EQ(wheel->CountCollided(), 0);
    EXPECT_FALSE(wheel->IsGrounded);
    wheel->OnCollisionStay(Touch(ground));
    EXPECT_TRUE(wheel->IsGrounded);
    EXPECT_NEAR(wheel->LastHitNormal().z, 0.6f, 1e-6f);
    // The end of a contact is filtered by the mask as well, so leaving the spectator must not lift
    // the wheel off the ground.
    wheel->OnCollisionExit(Collision(other, nullptr, {}, Vector3(0.0f), Vector3(0.0f)));
    EXPECT_TRUE(wheel->IsGrounded);
    wheel->OnCollisionExit(Collision(ground, nullptr, {}, Vector3(0.0f), Vector3(0.0f)));
    EXPECT_FALSE(wheel->IsGrounded);
}

TEST_F(Sensor, InTriggerModeTheWheelStaysGroundedUntilTheLastGroundColliderLeaves) {
    wheel->_isTriggerCollision = true;
    BoxCollider* second = Box("GroundPiece2", RidingLayers::Ground);
    wheel->OnTriggerEnter(*ground);
    EXPECT_FALSE(wheel->IsGrounded);  // a trigger overlap alone never grounds
    wheel->OnTriggerEnter(*second);
    wheel->OnTriggerEnter(*other);
    // Two ground boxes count and the spectator does not, though three entries were reported.
    EXPECT_EQ(wheel->CountCollided(), 2);
    wheel->OnCollisionStay(Touch(ground));
    // In trigger mode the end of a collision no longer ungrounds the wheel; only the trigger count
    // reaching 0 does. Here it is still 2.
    wheel->OnCollisionExit(Collision(ground, nullptr, {}, Vector3(0.0f), Vector3(0.0f)));
    EXPECT_TRUE(wheel->IsGrounded);
    // The count goes from 2 to 1, so the second box still holds the wheel grounded.
    wheel->OnTriggerExit(*ground);
    EXPECT_TRUE(wheel->IsGrounded);
    wheel->OnTriggerExit(*other);
    EXPECT_EQ(wheel->CountCollided(), 1);
    wheel->OnTriggerExit(*second);
    EXPECT_FALSE(wheel->IsGrounded);
    // More exits than entries never take the count below 0.
    wheel->OnTriggerExit(*second);
    // A count allowed to go negative would swallow the next real entries, and the wheel would no
    // longer unground at the right exit.
    wheel->OnTriggerExit(*ground);
    EXPECT_EQ(wheel->CountCollided(), 0);
    // The floor holds in the setter too, not just in the exit callback.
    wheel->set_CountCollided(-4);
    EXPECT_EQ(wheel->CountCollided(), 0);
}

TEST(LayerRule, NamedLayersFrom8Up_AreAddedToTheTemplateBits) {
    RuntimeSettings s;
    s.logToConsole = false;
    Runtime rt(s);
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(12, "Obstacle");
    LayerMask::SetLayerName(13, "Decor");
    // The template's bit 3 is kept and bits 8 and 12 are added: 8 + 256 + 4096 = 4360. The unknown
    // name adds nothing.
    const int mask = LayerRule::BuildMask(1 << 3, {"Ground", "Obstacle", "Default", "Missing"});
    EXPECT_EQ(mask, (1 << 3) | (1 << 8) | (1 << 12));  // "Default" is layer 0: never taken by name
    EXPECT_TRUE(LayerRule::InMask(mask, 12));
    // Layer 13 has a name but was not in the list, and naming a layer alone does not put it in the
    // mask.
    EXPECT_FALSE(LayerRule::InMask(mask, 13));
    // Layers outside 0 to 31 have to be turned away before shifting, since shifting an int by 32
    // or by a negative amount is undefined.
    EXPECT_FALSE(LayerRule::InMask(mask, 32));
    EXPECT_FALSE(LayerRule::InMask(mask, -1));
    // With every bit set, layer 31 must still be found, although its bit is the sign bit.
    EXPECT_TRUE(LayerRule::InMask(-1, 31));
    EXPECT_EQ(LayerRule::BuildMask(0, {}), 0);
}
