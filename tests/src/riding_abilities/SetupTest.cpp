// The template's mass and hips scaling from its stored originals, and the start-time setups of the
// suspension, the lean frictions and the scrub torque, with and without tuning values.
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "AbilitiesTestSupport.h"
#include "engine/core/Template.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "src/riding/RidingContent.h"
#include "engine/physics/PhysicMaterial.h"
#include "src/content/tuning/ITuningSource.h"
#include "src/riding/TuningLink.h"
#include "src/riding/abilities/IKLeanController.h"
#include "src/riding/abilities/LeanOld.h"
#include "src/riding/abilities/LookObjTarget.h"
#include "src/riding/abilities/SetupMXPlayerMouldset.h"

using namespace engine;
using namespace mx;
using abilitytest::AbilitiesTest;

namespace {

// Builds the setup component by hand with two bodies and one hips joint, so a test can call
// SetupMouldsetMass directly, with no whole vehicle. The pointers refer to components on the
// created objects; a test can change these between calls.
class MouldsetMass : public AbilitiesTest {
protected:
    void SetUp() override {
        AbilitiesTest::SetUp();
        GameObject* bike = GameObject::Create("Bike");
        body = bike->AddComponent<Rigidbody>();
        body->set_mass(20.0f);
        wheel = GameObject::Create("Wheel")->AddComponent<Rigidbody>();
        wheel->set_mass(1.5f);
        hips = bike->AddComponent<ConfigurableJoint>();
        // Spring 3000 with damper 150 gives a ratio of 0.05, which the rider tests expect to
        // survive scaling: 1500 goes with 75, and 3600 with 180.
        JointDrive y;
        y.positionSpring = 3000.0f;
        y.positionDamper = 150.0f;
        y.maximumForce = 500.0f;
        hips->set_yDrive(y);
        setup = GameObject::Create("Template")->AddComponent<SetupMXPlayerMouldset>();
        // The order matters to the check on _rigidbodyItems[0], which expects the 20 of the first
        // body.
        setup->_rigidbodies = {body, wheel};
        setup->_hipsJoint = hips;
    }
    Rigidbody* body = nullptr;
    Rigidbody* wheel = nullptr;
    ConfigurableJoint* hips = nullptr;
    SetupMXPlayerMouldset* setup = nullptr;
};

}  // namespace

TEST_F(MouldsetMass, EveryBikeScalesFromTheTemplatesOwnMasses) {
    ICoreSetup& core = *setup;
    core.SetupMouldsetMass(150.0f, 100.0f);
    EXPECT_FLOAT_EQ(body->mass(), 30.0f);
    EXPECT_FLOAT_EQ(wheel->mass(), 2.25f);
    // The second call on the same component shows whether scaling compounds. For the wheel, 80 %
    // of the original 1.5 is 1.2, while 80 % of the already scaled 2.25 would be 1.8.
    core.SetupMouldsetMass(80.0f, 100.0f);
    EXPECT_FLOAT_EQ(body->mass(), 16.0f);  // 80 % of 20, not of 30
    EXPECT_FLOAT_EQ(wheel->mass(), 1.2f);
    // Still two entries after two calls: the originals are stored once and not appended again. The
    // assertion also guards the index below.
    ASSERT_EQ(setup->_rigidbodyItems.size(), 2u);
    EXPECT_FLOAT_EQ(setup->_rigidbodyItems[0].DefaultMass, 20.0f);
}

TEST_F(MouldsetMass, TheRiderScalesTheHipsSpringAndTheDamperKeepsItsRatio) {
    setup->SetupMouldsetMass(100.0f, 50.0f);
    EXPECT_FLOAT_EQ(hips->yDrive().positionSpring, 1500.0f);
    EXPECT_FLOAT_EQ(hips->yDrive().positionDamper, 75.0f);
    // The force limit is no part of the scaling; only spring and damper follow the rider.
    EXPECT_FLOAT_EQ(hips->yDrive().maximumForce, 500.0f);
    setup->SetupMouldsetMass(100.0f, 120.0f);
    EXPECT_FLOAT_EQ(hips->yDrive().positionSpring, 3600.0f);  // from the stored 3000
    EXPECT_FLOAT_EQ(hips->yDrive().positionDamper, 180.0f);
    // Despite its name, this optional holds the hips spring's original value and not a mass. It
    // still reads 3000 after a call that left the joint at 1500 and one that left it at 3600.
    ASSERT_TRUE(setup->defaultRiderMass.has_value());
    EXPECT_FLOAT_EQ(*setup->defaultRiderMass, 3000.0f);
}

TEST_F(MouldsetMass, WithoutAHipsJointTheBikeIsStillScaled) {
    setup->_hipsJoint = nullptr;
    setup->SetupMouldsetMass(150.0f, 50.0f);
    EXPECT_FLOAT_EQ(body->mass(), 30.0f);
    EXPECT_TRUE(log->Contains(LogType::Error, "Hips Joint is not set"));
    // The fixture's own pointer still reaches the joint that the setup has let go of. Had it been
    // scaled by the 50 % passed, the spring would read 1500.
    EXPECT_FLOAT_EQ(hips->yDrive().positionSpring, 3000.0f);
}

TEST_F(MouldsetMass, APercentageThatIsNoPositiveNumberKeepsTheTemplate) {
    // NaN compares false with every number, so a plain "less than or equal to zero" test would let
    // it through; -20 covers the ordinary negative case. Each argument is judged on its own and
    // falls back to the template's value.
    setup->SetupMouldsetMass(std::numeric_limits<float>::quiet_NaN(), -20.0f);
    EXPECT_FLOAT_EQ(body->mass(), 20.0f);
    EXPECT_FLOAT_EQ(hips->yDrive().positionSpring, 3000.0f);
    EXPECT_EQ(log->Count(LogType::Error), 2);
}

// The damper normally follows from the damper-to-spring ratio. Here that would be 10 / 0, and
// multiplying the infinite result by a spring of 0 would give NaN, so the damper has to stay at
// 10.
TEST_F(MouldsetMass, ASpringOfZeroScalesWithoutDividingByIt) {
    JointDrive y;
    y.positionDamper = 10.0f;
    // Replacing the drive after SetUp works because the originals are read no earlier than the
    // first scaling call; the 3000 set by the fixture is never seen.
    hips->set_yDrive(y);
    setup->SetupMouldsetMass(100.0f, 50.0f);
    EXPECT_EQ(hips->yDrive().positionSpring, 0.0f);
    EXPECT_EQ(hips->yDrive().positionDamper, 10.0f);
}

// The level keeps the rider template as an inactive object, scales it before each spawn and copies it.
TEST_F(AbilitiesTest, SpawnsFromAScaledTemplateCarryItsMasses) {
    const RidingContent::Bike bike = RidingContent::FindBike("1975");
    nlohmann::json description =
        AbilityRiderTemplates::WithAbilities(RidingContent::RiderTemplate(bike), RidingContent::AbilityPatches(bike));
    // Set before the template is built, so the kept object comes out inactive. That is why the
    // lookup below passes true to include inactive objects, and why each copy has to be switched
    // on.
    description["active"] = false;
    auto tpl = Template::FromJson("Rider_1975", description);
    GameObject* kept = tpl->Build();
    ASSERT_NE(kept, nullptr);
    auto* setup = kept->GetComponentInChildren<SetupMXPlayerMouldset>(true);
    ASSERT_NE(setup, nullptr);
    ASSERT_EQ(setup->_rigidbodies.size(), 5u);

    // Scaling must come before Instantiate, since the copy takes the masses the kept object has at
    // that moment. Both spawns share one kept template, so the second also proves that the first
    // left the stored originals alone.
    auto spawn = [&](float mass, float massRider) {
        static_cast<ICoreSetup&>(*setup).SetupMouldsetMass(mass, massRider);
        GameObject* copy = Object::Instantiate(kept, Vector3(0.0f, 5.0f, 0.0f), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        copy->SetActive(true);
        return copy->GetComponentInChildren<CoreMX>();
    };
    CoreMX* heavy = spawn(150.0f, 50.0f);
    ASSERT_NE(heavy, nullptr);
    EXPECT_FLOAT_EQ(heavy->rigidBody->mass(), 18.0f);  // the template's 12 kg frame
    EXPECT_FLOAT_EQ(heavy->RearWheel->mass(), 2.25f);
    EXPECT_FLOAT_EQ(heavy->GetComponent<ConfigurableJoint>()->yDrive().positionSpring, 1500.0f);
    CoreMX* light = spawn(80.0f, 100.0f);
    // 80 % of 12 is 9.6; scaling on from the first spawn's 18 would give 14.4. Likewise the
    // rider's 100 % brings the spring back to 3000 after the first spawn halved it.
    EXPECT_FLOAT_EQ(light->rigidBody->mass(), 9.6f);
    EXPECT_FLOAT_EQ(light->GetComponent<ConfigurableJoint>()->yDrive().positionSpring, 3000.0f);
    EXPECT_FLOAT_EQ(heavy->rigidBody->mass(), 18.0f);  // a spawned vehicle keeps what it was given
    EXPECT_TRUE(heavy->IsAssembled());
    EXPECT_TRUE(light->IsAssembled());
}

namespace {

// A tuning file: per bike "1975" values and general values by name.
class FakeTuning : public ITuningSource {
public:
    // An absent name gives nullopt, which differs from a stored 0. The value is returned with the
    // type it was stored with, so telling a float from an int or a bool is left to the caller.
    std::optional<TuningValue> GetGeneralValueByName(const std::string& name) const override {
        auto it = general.find(name);
        return it == general.end() ? std::nullopt : std::optional<TuningValue>(it->second);
    }
    std::optional<TuningValue> GetVehicleValueByName(const std::string& bikeId,
                                                     const std::string& name) const override {
        if (bikeId != "1975") return std::nullopt;
        auto it = vehicle.find(name);
        return it == vehicle.end() ? std::nullopt : std::optional<TuningValue>(it->second);
    }
    std::map<std::string, TuningValue> general;
    std::map<std::string, TuningValue> vehicle;
};

// StartWith fills this by position, so the order of the fields must match the order of its return
// list. Its early return yields all zeros.
struct StartValues {
    float frontSpring, frontDamper, rearSpring, rearDamper, rearTarget;
    float back, neutral, forward;
    float scrubCoef, scrubDamp;
};

}  // namespace

class StartSetups : public AbilitiesTest {
protected:
    // Spawns a vehicle, links the tuning if there is one, runs a single step and reads the results
    // back. The order is fixed: the setups run in that step, so tuning linked later would come too
    // late for them. EXPECT with a return stands in for ASSERT, which googletest allows only in
    // functions returning void.
    StartValues StartWith(std::shared_ptr<const ITuningSource> tuning) {
        Physics::set_autoSimulation(false);
        CoreMX* core = Spawn({0.0f, 5.0f, 0.0f});
        EXPECT_NE(core, nullptr);
        if (core == nullptr) return {};
        if (tuning) TuningLink::Link(*core, tuning);
        // The rear spring's target angle is kept.
        auto* rear = core->RearFork->GetComponent<HingeJoint>();
        // The spring is a copy, so it has to be written back. The angle of 4 is set before the
        // setups run, to show that they replace spring and damper but leave the target.
        JointSpring s = rear->spring();
        s.targetPosition = 4.0f;
        rear->set_spring(s);
        Steps(1);
        // The front suspension joint is looked up on the wheel's parent, and the lean component on
        // the root of the hierarchy.
        const auto* front = core->FrontWheel->transform()->parent()->GetComponent<ConfigurableJoint>();
        const auto* lean = core->transform()->root()->GetComponent<LeanOld>();
        return {front->linearLimitSpring().spring,
                front->linearLimitSpring().damper,
                rear->spring().spring,
                rear->spring().damper,
                rear->spring().targetPosition,
                lean->LeanBackFriction,
                lean->NeutralFriction,
                lean->LeanForwardFriction,
                core->ScrubEffectorCoef,
                core->ScrubEffectorDamp};
    }
};

TEST_F(StartSetups, WithoutTuningTheDefaultsApply) {
    const StartValues v = StartWith(nullptr);
    EXPECT_FLOAT_EQ(v.frontSpring, 785.0f);
    EXPECT_FLOAT_EQ(v.frontDamper, 75.0f);
    EXPECT_FLOAT_EQ(v.rearSpring, 330.0f);
    EXPECT_FLOAT_EQ(v.rearDamper, 28.0f);
    EXPECT_FLOAT_EQ(v.rearTarget, 4.0f);
    EXPECT_FLOAT_EQ(v.back, 1.25f);
    EXPECT_FLOAT_EQ(v.neutral, 1.17f);
    EXPECT_FLOAT_EQ(v.forward, 1.0f);
    EXPECT_FLOAT_EQ(v.scrubCoef, 3.0f);
    EXPECT_FLOAT_EQ(v.scrubDamp, 7.0f);
}

TEST_F(StartSetups, TuningFloatsAreTakenAsStoredAndOtherTypesFallBack) {
    auto tuning = std::make_shared<FakeTuning>();
    // Names are matched exactly, so "FrictionForvard" must keep this spelling for the 0.8 to
    // arrive. The bool for FrictionNeutral is refused like the int, leaving the default 1.17.
    tuning->vehicle = {{"SuspFrontSpring", 900.0f}, {"SuspFrontDamper", 60},  // an int: the default
                       {"SuspRearSpring", 0.0f},    {"SuspRearDamper", 31.5f}, {"FrictionBack", 1.4f},
                       {"FrictionNeutral", true},   {"FrictionForvard", 0.8f}};
    // The scrub values come from the general map, not from the bike's own. The 0 replaces a
    // default of 3, so it shows that a stored zero is not mistaken for a missing value.
    tuning->general = {{"ScrubEffectorCoef", 0.0f}, {"ScrubEffectorDamp", 5.5f}};
    const StartValues v = StartWith(tuning);
    EXPECT_FLOAT_EQ(v.frontSpring, 900.0f);
    EXPECT_FLOAT_EQ(v.frontDamper, 75.0f);
    EXPECT_FLOAT_EQ(v.rearSpring, 0.0f);  // a 0 in the file is used as 0
    EXPECT_FLOAT_EQ(v.rearDamper, 31.5f);
    EXPECT_FLOAT_EQ(v.rearTarget, 4.0f);
    EXPECT_FLOAT_EQ(v.back, 1.4f);
    EXPECT_FLOAT_EQ(v.neutral, 1.17f);
    EXPECT_FLOAT_EQ(v.forward, 0.8f);
    EXPECT_FLOAT_EQ(v.scrubCoef, 0.0f);
    EXPECT_FLOAT_EQ(v.scrubDamp, 5.5f);
}

TEST_F(AbilitiesTest, AVehicleCarriesEveryAbilityAndSpawnsWithoutErrors) {
    CoreMX* core = Spawn({0.0f, 5.0f, 0.0f});
    ASSERT_NE(core, nullptr);
    Steps(2);
    for (const auto& line : log->lines()) EXPECT_NE(line.type, LogType::Error) << line.text;
    GameObject* root = core->transform()->root()->gameObject();
    for (const char* type :
         {"SetupMXPlayerMouldset", "LeanOld", "LeanOldSetup", "CoreMXSetup", "BrakeMXAbility", "StoppieMXAbility",
          "FlipMXAbility", "StraightJumpMXAbility", "MXFrontJointSetup", "MXRearJointSetup", "IKLeanController",
          "LookObjTarget", "MoveMXAbility", "WheelieMXAbility"}) {
        bool found = false;
        // Asking for the base type, inactive objects included, lists the components of the whole
        // vehicle; each is then compared by its registered type name.
        for (Component* c : root->GetComponentsInChildren<Component>(true))
            found = found || ComponentRegistry::IsInstance(*c, type);
        EXPECT_TRUE(found) << type;
    }
    const LeanOld* lean = root->GetComponent<LeanOld>();
    ASSERT_NE(lean, nullptr);
    // Beyond being present, the lean component must have its references filled in after the two
    // steps.
    EXPECT_TRUE(lean->RearWheelPhysMat);
    EXPECT_TRUE(lean->IkLeanController);
    EXPECT_TRUE(lean->LookObjTarget);
    EXPECT_TRUE(lean->ground_controller);
}

TEST_F(AbilitiesTest, APatchForAMissingNodeIsLoggedAndSkipped) {
    // The additional brace level makes "children" and "components" arrays, which the index 0
    // lookups below rely on.
    nlohmann::json tpl = {
        {"name", "T"},
        {"children", {{{"name", "Bike"}, {"components", {{{"type", "Rigidbody"}, {"fields", {{"mass", 1}}}}}}}}}};
    // The patch that cannot be applied comes first, so the changes to Bike prove that the rest
    // still run. Within Bike, the "set" for a HingeJoint it lacks is also logged.
    nlohmann::json patches = nlohmann::json::parse(R"({"patches": [
      {"path": "Nowhere", "components": [{"type": "LeanOld"}]},
      {"path": "Bike", "set": [{"type": "Rigidbody", "fields": {"mass": 7}}, {"type": "HingeJoint", "fields": {}}],
       "components": [{"type": "BrakeMXAbility"}]}]})");
    const nlohmann::json out = AbilityRiderTemplates::WithAbilities(tpl, patches);
    EXPECT_TRUE(log->Contains(LogType::Error, "\"Nowhere\""));
    EXPECT_TRUE(log->Contains(LogType::Error, "no HingeJoint"));
    const nlohmann::json& bike = out["children"][0];
    EXPECT_EQ(bike["components"][0]["fields"]["mass"], 7);
    // The new component directly follows the existing Rigidbody, so the failed "set" did not
    // create a HingeJoint in between.
    EXPECT_EQ(bike["components"][1]["type"], "BrakeMXAbility");
    // The LeanOld meant for the missing node must not land on the root instead.
    EXPECT_FALSE(out.contains("components"));
}
