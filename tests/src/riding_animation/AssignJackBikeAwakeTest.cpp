// The template-rig assembly on our own rider: the bike's show-only model takes the layout of a template
// rig of the same bones, gets the bone the template has and the model lacks, a copy of the template
// head's look-at turned onto its own head and spine, and links the player's visual control and the
// look-at controller; the template goes off. A missing rig stops the assembly before any link.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/LimbIK.h"
#include "engine/animation/LookAtIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/RiderTemplates.h"
#include "src/riding/animation/AssignJackBikeAwake.h"
#include "src/riding/animation/LookAtIKController.h"
#include "src/riding/animation/PlayerVisualControl.h"
#include "src/riding/rig/RigNameMap.h"
#include "src/riding/rig/RigVisualModel.h"
#include "tests/src/riding_animation/AnimationTestSupport.h"

namespace mx {
namespace {

class AssignJackBikeAwakeTest : public animtest::AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        engine::Template::Register("ShownRider1975",
                                   [] { return RigVisualModel::Instantiate(*RiderTemplates::Find("1975"), nullptr); });
        // The template rig: the same bones without bodies or shapes, the head turned and carrying a
        // look-at and a visor the model has not.
        templateRig_ = engine::GameObject::Create("VisualTemplate");
        RigVisualModel::Instantiate(*RiderTemplates::Find("1975"), templateRig_->transform());
        for (auto* c : templateRig_->GetComponentsInChildren<engine::Collider>(true))
            engine::Object::DestroyImmediate(c);
        for (auto* b : templateRig_->GetComponentsInChildren<engine::Rigidbody>(true))
            engine::Object::DestroyImmediate(b);
        const RigNameMap::Map bones = RigNameMap::Build(templateRig_->transform());
        head_ = bones.Find("Head");
        head_->set_localPosition(head_->localPosition() + engine::Vector3(0.0f, 0.05f, 0.0f));
        auto* look = head_->gameObject()->AddComponent<engine::LookAtIK>();
        look->solver.headWeight = 0.7f;
        look->solver.head = head_;
        auto* limb = bones.Find("LowerArm_L")->gameObject()->AddComponent<engine::LimbIK>();
        limb->solver.bone1 = bones.Find("Torso");
        limb->solver.bone2 = bones.Find("UpperArm_L");
        limb->solver.bone3 = bones.Find("LowerArm_L");
        visor_ = engine::GameObject::Create("Visor")->transform();
        visor_->SetParent(head_, false);
        visor_->set_localPosition({0.1f, 0.02f, 0.0f});

        mouldset_ = engine::GameObject::Create("PlayerMouldset");
        control_ = mouldset_->AddComponent<PlayerVisualControl>();
        looking_ = mouldset_->AddComponent<LookAtIKController>();
        visual_ = engine::GameObject::Create("Visual")->transform();
    }

    AssignJackBikeAwake* Assembly() {
        engine::GameObject* host = engine::GameObject::Create("Assembly");
        host->SetActive(false);
        auto* rig = host->AddComponent<AssignJackBikeAwake>();
        rig->Visual = visual_;
        rig->VisualTemplate = templateRig_->transform();
        rig->RiderPref = engine::Template::Find("ShownRider1975");
        rig->PlayerMouldset = mouldset_;
        rig->UseRiderTemplateNames();
        return rig;
    }

    engine::GameObject* templateRig_ = nullptr;
    engine::Transform* head_ = nullptr;
    engine::Transform* visor_ = nullptr;
    engine::GameObject* mouldset_ = nullptr;
    PlayerVisualControl* control_ = nullptr;
    LookAtIKController* looking_ = nullptr;
    engine::Transform* visual_ = nullptr;
};

TEST_F(AssignJackBikeAwakeTest, TheModelTakesTheTemplatesLayoutBonesAndLookAtAndIsLinked) {
    engine::LogCapture log;
    AssignJackBikeAwake* rig = Assembly();
    rig->gameObject()->SetActive(true);  // it assembles as it wakes
    ASSERT_TRUE(rig->RiderInst);
    EXPECT_EQ(rig->RiderInst->name().find("(Clone)"), std::string::npos);
    const RigNameMap::Map shown = RigNameMap::Build(visual_);
    engine::Transform* head = shown.Find("Head");
    ASSERT_NE(head, nullptr);
    EXPECT_NEAR(glm::length(head->localPosition() - head_->localPosition()), 0.0f, 1e-5f);
    // The template's extra bone, made under the same-named head with its place.
    engine::Transform* visor = shown.Find("Visor");
    ASSERT_NE(visor, nullptr);
    EXPECT_EQ(visor->parent(), head);
    EXPECT_NEAR(glm::length(visor->localPosition() - visor_->localPosition()), 0.0f, 1e-6f);
    EXPECT_TRUE(log.Contains("Visor made under Head"));

    // The look-at: the template's settings on the model's own head and spine.
    auto* look = head->gameObject()->GetComponent<engine::LookAtIK>();
    ASSERT_NE(look, nullptr);
    EXPECT_FLOAT_EQ(look->solver.headWeight, 0.7f);
    EXPECT_EQ(look->solver.head.Get(), head);
    ASSERT_EQ(look->solver.spine.size(), 1u);
    EXPECT_EQ(look->solver.spine[0].Get(), head->parent());
    // The template's other components come along with their references turned to the model's parts.
    auto* limb = shown.Find("LowerArm_L")->gameObject()->GetComponent<engine::LimbIK>();
    ASSERT_NE(limb, nullptr);
    EXPECT_EQ(limb->solver.bone1.Get(), shown.Find("Torso"));
    EXPECT_EQ(limb->solver.bone2.Get(), shown.Find("UpperArm_L"));
    EXPECT_EQ(limb->solver.bone3.Get(), shown.Find("LowerArm_L"));

    EXPECT_EQ(control_->HipVisual.Get(), shown.Find("Pelvis"));
    EXPECT_EQ(control_->HeadBone.Get(), head);
    EXPECT_EQ(control_->LookAtIk.Get(), look);
    EXPECT_EQ(control_->FrontVisualWheel.Get(), shown.Find("FrontWheel"));
    EXPECT_EQ(control_->RearVisualWheel.Get(), shown.Find("RearWheel"));
    EXPECT_EQ(control_->FrontVisualSuspension.Get(), shown.Find("FrontFork"));
    EXPECT_EQ(control_->RearVisualSuspension.Get(), shown.Find("RearFork"));
    EXPECT_EQ(looking_->lookAt.Get(), look);
    EXPECT_FALSE(templateRig_->activeSelf());
    EXPECT_FALSE(log.Contains(engine::LogType::Error, ""));
}

TEST_F(AssignJackBikeAwakeTest, AMissingRigOrVisualControlIsLogged) {
    {
        engine::LogCapture log;
        AssignJackBikeAwake* rig = Assembly();
        rig->rigBike = "NoSuchBike";
        rig->gameObject()->SetActive(true);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Cant find rigJack || rigBike"));
        EXPECT_FALSE(control_->HipVisual);
        EXPECT_TRUE(templateRig_->activeSelf());
    }
    engine::LogCapture log;
    engine::Object::DestroyImmediate(control_);
    engine::Object::DestroyImmediate(looking_);
    AssignJackBikeAwake* rig = Assembly();
    EXPECT_TRUE(rig->Assign());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "assign component not find PlayerVisualControl"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "assign component not find LookAtIKController"));
}

}  // namespace
}  // namespace mx
