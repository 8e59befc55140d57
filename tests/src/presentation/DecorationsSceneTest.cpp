// The decorations in the composed game's track scene on the shipped content: the player's rider and the
// ghost each wait under a cloud until the start, which hides both, and the background's gears and wind
// generator turn; the player's bike casts its shadow on the ground under it as it rides.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/QuaternionMath.h"
#include "src/levels/LevelManager.h"
#include "src/presentation/decorations/CloudButtpatchScaledRoot.h"
#include "src/presentation/decorations/GearsRotation.h"
#include "src/presentation/decorations/TrackDecorations.h"
#include "src/presentation/decorations/WindGenBladesRotation.h"
#include "src/presentation/effects/BikeShadow.h"
#include "src/presentation/effects/ShadowProjectorFollowScript.h"
#include "engine/render/ShadowProjector.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/start/IsReadyToRace.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "tests/support/RaceScene.h"
#include "tests/support/StraightRun.h"

namespace mx::test {
namespace {

// Loads a full race and follows the rider's cloud, the ghost's cloud, the gear chain and the
// bike's shadow through it. A cloud is reached from its rider through the readiness component, and
// the pointer found before the start is kept to watch the same cloud shrink. Where a test needs
// time to pass, it runs with a condition that stays false, so the given seconds elapse in full.
class DecorationsScene : public RaceSceneTest {
protected:
    void SetUp() override { StartEngine("mx_decorations_"); }
    static CloudButtpatchScaledRoot* Cloud(engine::GameObject* rider) {
        // Gives null for a missing rider, a rider without readiness, and a cloud that is absent or
        // switched off. The scaling component sits on the parent of the cloud object, hence the
        // step up.
        const IsReadyToRace* ready = rider != nullptr ? rider->GetComponent<IsReadyToRace>() : nullptr;
        engine::GameObject* cloud = ready != nullptr ? ready->isAwaitReadyCloud.Get() : nullptr;
        if (cloud == nullptr || !cloud->activeSelf()) return nullptr;
        return cloud->transform()->parent()->gameObject()->GetComponent<CloudButtpatchScaledRoot>();
    }
};

TEST_F(DecorationsScene, RidersWaitUnderCloudsUntilTheStartAndTheBackgroundTurns) {
    MultiplayerReplaysLoader::GhostData = StraightRun(4.0f);
    LoadRace();
    LevelManager* level = LevelManager::Instance();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(RunUntil([level] { return level->PlayerCore() != nullptr; }, 5.0f));
    RunUntil([] { return false; }, 0.5f);
    CloudButtpatchScaledRoot* player = Cloud(level->PlayerInstance());
    ASSERT_NE(player, nullptr) << "the player's rider waits under a cloud";

    ASSERT_TRUE(RunUntil(InRace, 30.0f));
    // Confirming sets the flag at once while the scale shrinks over time, so the factor is checked
    // only after a further second.
    EXPECT_TRUE(player->Hidden()) << "confirming ready hid it";
    IGhostSpawner* spawner = IGhostSpawner::Current();
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->SpawnedGhosts().size(), 1u);
    // This lookup comes after the start and still finds the cloud, because hiding shrinks it and
    // leaves its object active.
    CloudButtpatchScaledRoot* ghost = Cloud(spawner->SpawnedGhosts().front());
    ASSERT_NE(ghost, nullptr) << "the ghost waits under one too";
    EXPECT_TRUE(ghost->Hidden());
    RunUntil([] { return false; }, 1.0f);
    EXPECT_LE(player->ScaleFactor(), 0.01f);

    auto* gears = engine::Object::FindObjectOfType<GearsRotation>();
    auto* blades = engine::Object::FindObjectOfType<WindGenBladesRotation>();
    ASSERT_NE(gears, nullptr);
    ASSERT_NE(blades, nullptr);
    ASSERT_EQ(gears->GearsChain.size(), static_cast<std::size_t>(TrackDecorations::Gears));
    // The speed is checked first: a chain at rest would keep its angle and fail the comparison
    // below.
    EXPECT_GT(gears->CurrentSpeed(), 0.0f);
    engine::Transform* first = gears->GearsChain.front().Get();
    const float before = engine::QuaternionMath::EulerAngles(first->localRotation()).z;
    RunUntil([] { return false; }, 0.5f);
    EXPECT_NE(engine::QuaternionMath::EulerAngles(first->localRotation()).z, before);
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, ""));
}

TEST_F(DecorationsScene, ThePlayersBikeCastsItsShadowOnTheGroundUnderItAsItRides) {
    LoadRace();
    LevelManager* level = LevelManager::Instance();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(RunUntil(InRace, 30.0f));
    RunUntil([] { return false; }, 2.0f);
    engine::GameObject* shadow = engine::GameObject::Find(BikeShadow::ObjectName);
    ASSERT_NE(shadow, nullptr);
    auto* projector = shadow->GetComponent<engine::ShadowProjector>();
    ASSERT_NE(projector, nullptr);
    // The position is read after the ride, with no frame run afterwards, so body and shadow are
    // compared at the same moment.
    const engine::Vector3 body = level->PlayerCore()->GetTransform()->position();
    EXPECT_EQ(shadow->GetComponent<ShadowProjectorFollowScript>()->objectToFollow.Get(),
              level->PlayerCore()->GetTransform());
    // It moves every second frame: within two frames' ride of the body, above it.
    EXPECT_NEAR(shadow->transform()->position().x, body.x, 1.0f);
    EXPECT_GT(shadow->transform()->position().y, body.y);
    // The shade is sampled 0.8 below the body but at the projector's own x, so its lag behind the
    // bike doesn't move the sample away from the shadow.
    EXPECT_GT(projector->ShadeAt({shadow->transform()->position().x, body.y - 0.8f, body.z}), 0.2f);
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, ""));
}

}  // namespace
}  // namespace mx::test
