// Rigs matched by bone name: the name map with repeated names, the rig search below the root's
// children, and a visual rig kept on a moved, turned and scaled physical one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/core/Transform.h"
#include "engine/core/Template.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "src/riding/RidingLayers.h"
#include "src/riding/rig/AssignGostJackBikeLateUpdate.h"
#include "src/riding/rig/RigNameMap.h"
#include "src/riding/rig/StickRig.h"
#include "tests/support/QuietRuntime.h"

namespace mx {
namespace {

using StickRigTest = test::QuietRuntimeTest;

// The tree is Root, Bike, Hips and two more Hips below that, so one small hierarchy serves both
// the naming and the search.
TEST_F(StickRigTest, RepeatedNamesGetUnderscoresAndTheRigSearchSkipsTheTopTwoLevels) {
    engine::LogCapture log;
    engine::Transform* root = Node("Root", nullptr);
    engine::Transform* top = Node("Bike", root);  // a direct child: not a rig for the search
    engine::Transform* hips = Node("Hips", top);
    Node("Hips", hips);
    Node("Hips", hips);
    const RigNameMap::Map map = RigNameMap::Build(root);
    EXPECT_EQ(map.count("Hips"), 1u);
    EXPECT_EQ(map.count("Hips_"), 1u);
    EXPECT_EQ(map.count("Hips__"), 1u);
    // One error for each underscore added: the first repeat needs one and the second needs two, 1
    // + 2 = 3.
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Dublicate name Hips__ in hierarhy"));

    engine::Transform* jack = nullptr;
    engine::Transform* bike = nullptr;
    // The search writes its results into the last two arguments. Hips lies two levels below the
    // root and is found, while the only Bike is a direct child and leaves null.
    RigNameMap::FindRigsJackBike(root, "Hips", "Bike", jack, bike);
    EXPECT_EQ(jack, hips);
    EXPECT_EQ(bike, nullptr);
    // A second Bike further down is found, although the one nearer the root has the same name.
    engine::Transform* deepBike = Node("Bike", hips);
    RigNameMap::FindRigsJackBike(root, "Hips", "Bike", jack, bike);
    EXPECT_EQ(bike, deepBike);
}

TEST_F(StickRigTest, TheVisualRigTakesThePhysicalPosesByName) {
    engine::Transform* physicalParent = Node("PhysicalParent", nullptr);
    engine::Transform* physical = Node("Pelvis", physicalParent);
    engine::Transform* physicalHead = Node("Head", physical);
    // The visual rig hangs one level deeper than the physical one, so its world poses can agree
    // only if the differing parents are taken into account.
    engine::Transform* visualParent = Node("VisualParent", Node("VisualRoot", nullptr));
    engine::Transform* visual = Node("Pelvis", visualParent);
    engine::Transform* visualHead = Node("Head", visual);
    engine::Transform* onlyVisual = Node("Visor", visualHead);
    onlyVisual->set_localPosition({0.0f, 0.1f, 0.0f});

    engine::GameObject* host = engine::GameObject::Create("Host");
    // The host stays inactive while the component is added, so that both rigs are assigned before
    // it starts; with one missing it would switch itself off, as the end of this test shows.
    host->SetActive(false);
    auto* stick = host->AddComponent<StickRig>();
    stick->PhysicalRig = physical;
    stick->VisualRig = visual;
    host->SetActive(true);

    // Moved only after the rig has started, so a pose copied once at the start would not pass.
    // With the parent at (5, 1, 0) and scale 2, the pelvis lands at (6, 1.5, 0) and the head, 0.4
    // * 2 higher, at (6, 2.3, 0).
    physicalParent->set_position({5.0f, 1.0f, 0.0f});
    physicalParent->set_localScale({2.0f, 2.0f, 2.0f});
    physical->set_localPosition({0.5f, 0.25f, 0.0f});
    physicalHead->set_localPosition({0.0f, 0.4f, 0.0f});
    physicalHead->set_localRotation(engine::QuaternionMath::Euler(0.0f, 0.0f, 30.0f));
    runtime_->Step();  // after the frame

    // The parent of the visual rig is carried along too, not just the bones that the two rigs
    // share.
    EXPECT_NEAR(glm::length(visualParent->position() - physicalParent->position()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(visual->position() - physical->position()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(visualHead->position() - physicalHead->position()), 0.0f, 1e-4f);
    // The world scale is compared because the factor 2 comes from the physical parent and is not
    // set on the head itself.
    EXPECT_NEAR(glm::length(visualHead->lossyScale() - physicalHead->lossyScale()), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::QuaternionMath::Angle(visualHead->rotation(), physicalHead->rotation()), 0.0f, 0.01f);
    // A bone only the visual rig has keeps its place under its parent.
    EXPECT_NEAR(glm::length(onlyVisual->position() - visualHead->TransformPoint({0.0f, 0.1f, 0.0f})), 0.0f, 1e-4f);

    // Without both rigs the stick rig switches itself off.
    engine::GameObject* lone = engine::GameObject::Create("Lone");
    lone->SetActive(false);
    auto* half = lone->AddComponent<StickRig>();
    half->PhysicalRig = physical;
    lone->SetActive(true);
    // Only the visual rig is missing here, and the component must turn itself off when it wakes
    // instead of following a null rig.
    EXPECT_FALSE(half->enabled());
}

// A ghost's model is a copy that only shows; without the ghost's rigs nothing is built.
TEST_F(StickRigTest, AGhostsModelShowsOnlyAndNeedsBothRigs) {
    // The model is given bodies, a joint, a collider and a behaviour on purpose, so that the
    // checks below can see what is stripped, what is kept and what is changed.
    engine::Template::Register("GhostModel", [] {
        engine::Transform* root = Node("GhostModel", nullptr);
        engine::Transform* bike = Node("Bike", root);
        bike->gameObject()->AddComponent<engine::Rigidbody>();
        bike->gameObject()->AddComponent<engine::SphereCollider>();
        engine::Transform* pelvis = Node("Pelvis", bike);
        pelvis->gameObject()->AddComponent<engine::Rigidbody>();
        pelvis->gameObject()->AddComponent<engine::HingeJoint>();
        pelvis->gameObject()->AddComponent<StickRig>();  // any behaviour of the model
        return root->gameObject();
    });
    engine::Transform* ghost = Node("Ghost", nullptr);
    engine::Transform* physical = Node("Physical", ghost);
    // Bike sits under Physical and not directly under the ghost, because the rig search passes
    // over direct children.
    engine::Transform* body = Node("Bike", physical);
    engine::Transform* mesh = Node("VisualMesh", ghost);
    engine::GameObject* host = engine::GameObject::Create("Rig");
    auto* rig = host->AddComponent<AssignGostJackBikeLateUpdate>();
    rig->_rigJack = "Pelvis";
    rig->_rigBike = "Bike";
    rig->Visual = ghost;
    rig->VisualMesh = mesh;
    rig->AssignMXModels = {{"1975", engine::Template::Find("GhostModel")}};
    // The list holds just the model of 1975, so the lookup by id fails and has to fall back to the
    // first entry.
    rig->BikeId = "2020";  // no model of its own: the first

    engine::LogCapture log;
    EXPECT_FALSE(rig->Assign());  // the ghost has no hips yet
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Cant find rigJack || rigBike in PhysicalVisual"));
    // The refusal must leave nothing behind: no model may appear under the mesh when a rig is
    // missing.
    EXPECT_EQ(mesh->childCount(), 0);

    Node("Pelvis", body);
    ASSERT_TRUE(rig->Assign());
    // Called twice in a row with no step between, so the old model has to leave the mesh at once
    // for the count below to be 1.
    ASSERT_TRUE(rig->Assign());  // again at a respawn: the previous model goes
    ASSERT_EQ(mesh->childCount(), 1);
    engine::GameObject* model = rig->BikeInst.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), "GhostModel");
    EXPECT_TRUE(model->GetComponentsInChildren<engine::HingeJoint>(true).empty());
    // The model brought a StickRig of its own on the pelvis. Had it survived, there would be
    // three; the two left are the ones for the rider and for the bike.
    EXPECT_EQ(model->GetComponentsInChildren<StickRig>(true).size(), 2u);  // only the two added to it
    // The bodies stay but are kinematic, so physics does not pull the model away from the poses it
    // is given.
    for (auto* b : model->GetComponentsInChildren<engine::Rigidbody>(true)) EXPECT_TRUE(b->isKinematic());
    EXPECT_EQ(model->GetComponentInChildren<engine::SphereCollider>(true)->gameObject()->layer(),
              RidingLayers::GhostVisual);
    // Moves the ghost's physical bike after the assignment; one step later the visual bike must
    // stand at the same place, which shows that the added rigs are running.
    body->set_position({3.0f, 1.0f, 0.0f});
    runtime_->Step();
    EXPECT_NEAR(glm::length(rig->BikeStick->VisualRig->position() - body->position()), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace mx
