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
#include "src/riding/rig/RigNameMap.h"
#include "src/riding/rig/StickRig.h"

namespace mx {
namespace {

engine::Transform* Node(const std::string& name, engine::Transform* parent) {
    engine::Transform* t = engine::GameObject::Create(name)->transform();
    if (parent != nullptr) t->SetParent(parent, false);
    return t;
}

class StickRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RuntimeSettings settings;
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);
    }
    std::unique_ptr<engine::Runtime> runtime_;
};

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
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Dublicate name Hips__ in hierarhy"));

    engine::Transform* jack = nullptr;
    engine::Transform* bike = nullptr;
    RigNameMap::FindRigsJackBike(root, "Hips", "Bike", jack, bike);
    EXPECT_EQ(jack, hips);
    EXPECT_EQ(bike, nullptr);
    engine::Transform* deepBike = Node("Bike", hips);
    RigNameMap::FindRigsJackBike(root, "Hips", "Bike", jack, bike);
    EXPECT_EQ(bike, deepBike);
}

TEST_F(StickRigTest, TheVisualRigTakesThePhysicalPosesByName) {
    engine::Transform* physicalParent = Node("PhysicalParent", nullptr);
    engine::Transform* physical = Node("Pelvis", physicalParent);
    engine::Transform* physicalHead = Node("Head", physical);
    engine::Transform* visualParent = Node("VisualParent", Node("VisualRoot", nullptr));
    engine::Transform* visual = Node("Pelvis", visualParent);
    engine::Transform* visualHead = Node("Head", visual);
    engine::Transform* onlyVisual = Node("Visor", visualHead);
    onlyVisual->set_localPosition({0.0f, 0.1f, 0.0f});

    engine::GameObject* host = engine::GameObject::Create("Host");
    host->SetActive(false);
    auto* stick = host->AddComponent<StickRig>();
    stick->PhysicalRig = physical;
    stick->VisualRig = visual;
    host->SetActive(true);

    physicalParent->set_position({5.0f, 1.0f, 0.0f});
    physicalParent->set_localScale({2.0f, 2.0f, 2.0f});
    physical->set_localPosition({0.5f, 0.25f, 0.0f});
    physicalHead->set_localPosition({0.0f, 0.4f, 0.0f});
    physicalHead->set_localRotation(engine::QuaternionMath::Euler(0.0f, 0.0f, 30.0f));
    runtime_->Step();  // after the frame

    EXPECT_NEAR(glm::length(visualParent->position() - physicalParent->position()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(visual->position() - physical->position()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(visualHead->position() - physicalHead->position()), 0.0f, 1e-4f);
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
    EXPECT_FALSE(half->enabled());
}

}  // namespace
}  // namespace mx
