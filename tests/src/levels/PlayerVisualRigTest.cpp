// The player's visual model in the composed track scene: built by the level with the spawned rider, out of
// the physics, and kept on the physical rig (bike, wheels, suspension, hips and pelvis) at every frame of
// the scripted ride from the start through the first jumps; a respawn or restart replaces it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "src/levels/LevelManager.h"
#include "src/riding/CoreMX.h"
#include "src/riding/RidingLayers.h"
#include "src/riding/animation/AssignJackBikeLateUpdate.h"
#include "src/riding/animation/PlayerVisualControl.h"
#include "src/riding/rig/RigNameMap.h"
#include "tests/support/RaceScene.h"

namespace mx::test {
namespace {

class PlayerVisualRigTest : public RaceSceneTest {
protected:
    void SetUp() override {
        StartEngine("mx_player_visual_");
        LoadRace();
        level_ = LevelManager::Instance();
        ASSERT_NE(level_, nullptr);
    }
    LevelManager* level_ = nullptr;
};

float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    const float dot = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return glm::degrees(2.0f * std::acos(std::min(1.0f, dot)));
}

TEST_F(PlayerVisualRigTest, TheVisualModelFollowsThePhysicalRigAtEveryFrameOfARide) {
    ASSERT_TRUE(RunUntil([this] { return level_->PlayerCore() != nullptr; }, 5.0f));
    engine::GameObject* visual = level_->PlayerVisual();
    ASSERT_NE(visual, nullptr);
    auto* rig = visual->GetComponent<AssignJackBikeLateUpdate>();
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(rig->BikeInst);
    ASSERT_TRUE(rig->VisualControl);
    // Shown only: no joints, kinematic bodies, every shape on the layer that touches nothing.
    engine::GameObject* model = rig->BikeInst.Get();
    EXPECT_TRUE(model->GetComponentsInChildren<engine::Joint>(true).empty());
    for (auto* body : model->GetComponentsInChildren<engine::Rigidbody>(true)) EXPECT_TRUE(body->isKinematic());
    for (auto* shape : model->GetComponentsInChildren<engine::Collider>(true)) {
        EXPECT_EQ(shape->gameObject()->layer(), RidingLayers::GhostVisual);
    }
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, "Player rig"));

    const RigNameMap::Map physical = RigNameMap::Build(level_->PlayerInstance()->transform());
    const RigNameMap::Map shown = RigNameMap::Build(model->transform());
    // The bike and the rider's body are held exactly, the head and limbs too in the frame the rider's IK
    // turns them (after every LateUpdate); a visual fork shows only its travel along the fork, so
    // a wheel may sit off its physical one by the suspension joints' give on a hard landing.
    struct Bone {
        const char* name;
        float distance, angle;  // metres, degrees
        float worstDistance = 0.0f, worstAngle = 0.0f;
    };
    Bone bones[] = {{"Bike", 0.002f, 0.5f},      {"Pelvis", 0.005f, 0.5f},    {"PhysicsHips", 0.005f, 0.5f},
                    {"RearFork", 0.005f, 0.5f},  {"RearWheel", 0.005f, 0.5f}, {"FrontFork", 0.03f, 0.5f},
                    {"FrontWheel", 0.03f, 0.5f}, {"Head", 0.005f, 0.5f},      {"LowerArm_L", 0.005f, 0.5f},
                    {"Shin_L", 0.005f, 0.5f}};
    const engine::Transform* bike = physical.Find("Bike");
    const float startX = bike->position().x;
    float lastX = startX;
    int frames = 0;
    // From the spawn through the start sequence and about twenty seconds of riding.
    for (; frames < 60 * 40; ++frames) {
        runtime_->Step();
        // After a crash and respawn the first vehicle and its rig are gone: the ride's distance is its last.
        if (level_->PlayerCore() == nullptr || level_->PlayerVisual() != visual) break;
        lastX = bike->position().x;
        for (Bone& bone : bones) {
            const engine::Transform* p = physical.Find(bone.name);
            const engine::Transform* v = shown.Find(bone.name);
            ASSERT_NE(p, nullptr) << bone.name;
            ASSERT_NE(v, nullptr) << bone.name;
            bone.worstDistance = std::max(bone.worstDistance, glm::length(p->position() - v->position()));
            bone.worstAngle = std::max(bone.worstAngle, AngleBetween(p->rotation(), v->rotation()));
        }
    }
    EXPECT_GT(frames, 60 * 20);
    EXPECT_GT(lastX - startX, 30.0f);  // it rode
    for (const Bone& bone : bones) {
        EXPECT_LT(bone.worstDistance, bone.distance) << bone.name;
        EXPECT_LT(bone.worstAngle, bone.angle) << bone.name;
    }
}

TEST_F(PlayerVisualRigTest, ARespawnReplacesTheVisualModel) {
    ASSERT_TRUE(RunUntil([this] { return level_->PlayerCore() != nullptr; }, 5.0f));
    engine::Ref<engine::GameObject> first(level_->PlayerVisual());
    ASSERT_TRUE(first);
    level_->InstantiatePlayer();
    runtime_->Step();
    EXPECT_FALSE(first);
    ASSERT_NE(level_->PlayerVisual(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectsOfType<AssignJackBikeLateUpdate>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<PlayerVisualControl>().size(), 1u);
}

}  // namespace
}  // namespace mx::test
