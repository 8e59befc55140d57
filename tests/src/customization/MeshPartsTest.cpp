/*
 * Checks how mesh parts are added to a model's slots, shown there and bound to that model's
 * skeleton. The fixture builds small riders with two bones and a default jersey, as well as
 * templates for further parts. Most checks go through a CustomizableMeshRoot, which is set up
 * before parts are added and is then addressed by slot and part name; the last test copies bones
 * with AutoCopyBones instead. Mesh assets can be shared between models, so binding a part must
 * leave the asset itself unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "src/customization/mesh/AutoCopyBones.h"
#include "tests/src/customization/CustomizationFixture.h"

namespace mx {
namespace {

// An identity matrix with s in its first cell. The number serves as a marker: reading 3 at [0][0]
// tells that a bind pose came from Scaled(3).
engine::Matrix4x4 Scaled(float s) {
    engine::Matrix4x4 m(1.0f);
    m[0][0] = s;
    return m;
}

class MeshPartsTest : public test::CustomizationFixture {
protected:
    // A model whose "Jersey" slot has a skeleton of two bones and a default mesh bound to it.
    engine::GameObject* MakeRider(const std::string& name) {
        engine::GameObject* model = engine::GameObject::Create(name);
        // Riders share these bone names, so tests look bones up below one model and compare the
        // transforms, not the names.
        engine::GameObject* hips = engine::GameObject::Create("Hips");
        hips->transform()->SetParent(model->transform(), false);
        engine::GameObject* spine = engine::GameObject::Create("Spine");
        spine->transform()->SetParent(hips->transform(), false);
        engine::GameObject* slot = engine::GameObject::Create("Jersey");
        slot->transform()->SetParent(model->transform(), false);
        engine::GameObject* part = engine::GameObject::Create("Jersey_Base");
        part->transform()->SetParent(slot->transform(), false);
        auto* renderer = part->AddComponent<engine::SkinnedMeshRenderer>();
        auto mesh = engine::Mesh::Create("base");
        // Bind poses go by position with the bones set below: marker 2 belongs to Hips and 3 to
        // Spine. Changing one order without the other would pair a bone with the wrong pose.
        mesh->set_bindposes({Scaled(2), Scaled(3)});
        renderer->set_sharedMesh(mesh);
        renderer->set_rootBone(hips->transform());
        renderer->set_bones({hips->transform(), spine->transform()});
        return model;
    }

    // A template of one part skinned to its own skeleton, with the given mesh.
    std::shared_ptr<engine::Template> PartTemplate(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                                   bool skinned = true) {
        // The builder captures by value, since it may run after this function has returned and its
        // parameters are gone.
        return engine::Template::FromBuilder(name, [mesh, name, skinned] {
            engine::GameObject* part = engine::GameObject::Create(name);
            if (skinned) part->AddComponent<engine::SkinnedMeshRenderer>()->set_sharedMesh(mesh);
            return part;
        });
    }
};

TEST_F(MeshPartsTest, SlotsAreDirectChildrenWithASkinnedMeshAndASingleMeshBecomesOnePart) {
    engine::GameObject* model = engine::GameObject::Create("Bike");
    engine::GameObject* single = engine::GameObject::Create("Fender");
    single->transform()->SetParent(model->transform(), false);
    single->AddComponent<engine::SkinnedMeshRenderer>()->set_sharedMesh(engine::Mesh::Create("fender"));
    // This child has neither a skinned mesh of its own nor one below it, so Setup must not make it
    // a slot.
    engine::GameObject* empty = engine::GameObject::Create("Lights");
    empty->transform()->SetParent(model->transform(), false);
    engine::GameObject::Create("Lamp")->transform()->SetParent(empty->transform(), false);

    auto* root = model->AddComponent<CustomizableMeshRoot>();
    // Setup turns the lone mesh into a slot holding one part of the same name: the renderer leaves
    // the Fender object, and the part is then found as Fender within Fender. The frame that
    // follows gives a removed component time to disappear before the checks.
    root->Setup();
    runtime_->Step(1.0f / 60.0f);
    ASSERT_EQ(root->RootParts().size(), 1u);
    EXPECT_TRUE(root->ContainRootPart("Fender"));
    EXPECT_FALSE(root->ContainRootPart("Lights"));
    EXPECT_EQ(single->GetComponent<engine::SkinnedMeshRenderer>(), nullptr);
    ASSERT_NE(root->GetModel("Fender", "Fender"), nullptr);
    EXPECT_NE(root->GetCurrentMesh("Fender"), nullptr);
}

TEST_F(MeshPartsTest, AMeshReboundOnOneModelLeavesAnotherUnchanged) {
    engine::GameObject* first = MakeRider("RiderA");
    engine::GameObject* second = MakeRider("RiderB");
    // Both models and the new part share one mesh asset, as copies of a model do.
    auto shared = engine::Mesh::Create("jersey_pro");
    // The markers 5 and 7 differ from the riders' 2 and 3, so a later reading shows which mesh a
    // pose came from.
    shared->set_bindposes({Scaled(5), Scaled(7)});
    auto tpl = PartTemplate("Jersey_Pro", shared);
    auto* rootA = first->AddComponent<CustomizableMeshRoot>();
    rootA->Setup();
    auto* rootB = second->AddComponent<CustomizableMeshRoot>();
    rootB->Setup();
    rootB->AddModel("Jersey", tpl.get(), true);
    // Fetched before the first rider gets its part, so the checks at the end can show whether that
    // second binding disturbed this one.
    engine::SkinnedMeshRenderer* untouched = rootB->GetRootPart("Jersey")->GetPartRenderer("Jersey_Pro");
    ASSERT_NE(untouched, nullptr);

    rootA->AddModel("Jersey", tpl.get(), true);
    engine::SkinnedMeshRenderer* rebound = rootA->GetRootPart("Jersey")->GetPartRenderer("Jersey_Pro");
    ASSERT_NE(rebound, nullptr);
    EXPECT_EQ(rebound->rootBone(), first->transform()->Find("Hips"));
    EXPECT_EQ(rebound->bones().at(1), first->transform()->Find("Hips/Spine"));
    // Marker 3 is the Spine pose of the rider's default jersey. A part that had kept the asset's
    // own pose would read 7 here.
    EXPECT_FLOAT_EQ(rebound->sharedMesh()->bindposes().at(1)[0][0], 3.0f);

    // The other model's part keeps its own skeleton; the asset keeps its bind poses.
    EXPECT_EQ(untouched->bones().at(0), second->transform()->Find("Hips"));
    // Each bound part has a mesh of its own. With one common mesh, binding the second part would
    // overwrite the first one's poses and the 5 in the asset.
    EXPECT_NE(untouched->sharedMesh(), rebound->sharedMesh());
    EXPECT_FLOAT_EQ(shared->bindposes().at(0)[0][0], 5.0f);
}

TEST_F(MeshPartsTest, AddingAPartOfAnExistingNameReplacesIt) {
    engine::GameObject* rider = MakeRider("Rider");
    auto* root = rider->AddComponent<CustomizableMeshRoot>();
    root->Setup();
    auto tpl = PartTemplate("Jersey_Pro", engine::Mesh::Create("pro"));
    root->AddModel("Jersey", tpl.get(), false);
    // The same name is added twice, yet the slot ends with two parts, the default jersey and one
    // Jersey_Pro, instead of three. The frame after it lets the replaced object go before the
    // count.
    root->AddModel("Jersey", tpl.get(), true);
    runtime_->Step(1.0f / 60.0f);
    CustomizableMeshParts* slot = root->GetRootPart("Jersey");
    ASSERT_EQ(slot->Parts().size(), 2u);
    EXPECT_EQ(slot->Parts()[1]->gameObject()->name(), "Jersey_Pro");

    // A part without a renderer of its own is added but not rebound.
    root->AddModel("Jersey", PartTemplate("Jersey_Cape", nullptr, false).get(), true);
    // Two parts plus the cape make three; the missing renderer does not stop the part from being
    // added.
    EXPECT_EQ(slot->Parts().size(), 3u);

    // An unknown part name leaves the shown part as it was.
    root->SetActive("Jersey", "Jersey_Pro");
    root->SetActive("Jersey", "Jersey_Missing");
    // The slot must not be left empty: if the shown part were hidden before the unknown name was
    // looked up, no part would be active here.
    EXPECT_EQ(slot->GetFirstActive()->gameObject()->name(), "Jersey_Pro");
    EXPECT_EQ(root->GetCurrentMesh("Jersey"), slot->GetPartRenderer("Jersey_Pro"));
}

TEST_F(MeshPartsTest, CopiedBonesGiveTheReceiverItsOwnBindPoses) {
    engine::GameObject* rider = MakeRider("Rider");
    auto* source =
        rider->transform()->Find("Jersey/Jersey_Base")->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    auto shared = engine::Mesh::Create("gloves");
    engine::GameObject* gloves = engine::GameObject::Create("Gloves");
    auto* target = gloves->AddComponent<engine::SkinnedMeshRenderer>();
    target->set_sharedMesh(shared);
    auto* copier = gloves->AddComponent<AutoCopyBones>();
    // Source and target both have to be assigned before Set is called, since it takes no
    // arguments.
    copier->GeneralSkinnedMeshRenderer = source;
    copier->To = target;
    copier->Set();
    EXPECT_EQ(target->bones().size(), 2u);
    // Only the bones and their bind poses are carried over. The source has Hips as its root bone,
    // but the receiver's stays null.
    EXPECT_EQ(target->rootBone(), nullptr);
    EXPECT_FLOAT_EQ(target->sharedMesh()->bindposes().at(0)[0][0], 2.0f);
    // The asset still has no poses, so the 2 read above sits in a mesh that belongs to the
    // receiver alone.
    EXPECT_TRUE(shared->bindposes().empty());
}

}  // namespace
}  // namespace mx
