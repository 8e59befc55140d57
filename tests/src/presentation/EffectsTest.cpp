// The small effects on the virtual clock: the projected shadow keeps over what it follows every second
// frame, restarts once (off at 6 s with its target let go, back on with the same target at 7 s), and
// the lootbox content's sparks take their material at start and burst each time the content shows.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShadowProjector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleSystem.h"
#include "src/presentation/effects/LootboxRevealSparks.h"
#include "src/presentation/effects/ShadowProjectorFollowScript.h"
#include "src/presentation/effects/ShadowRestarter.h"
#include "src/presentation/effects/VFXMaterialApplier.h"
#include "tests/support/QuietRuntime.h"

namespace mx::test {
namespace {

constexpr float kFrame = 0.05f;

class Effects : public QuietRuntimeTest {
protected:
    Effects() : QuietRuntimeTest(kFrame) {}
};

TEST_F(Effects, TheShadowJumpsOverWhatItFollowsEveryUpdateFrameFrames) {
    engine::Transform* bike = engine::GameObject::Create("Bike")->transform();
    auto* follow = engine::GameObject::Create("Shadow")->AddComponent<ShadowProjectorFollowScript>();
    follow->objectToFollow = bike;
    follow->offset = {0, 1, 0};
    for (int frame = 1; frame <= 6; ++frame) {
        bike->set_position({static_cast<float>(frame), 0, 0});
        runtime_->Step();
        // Every second frame: the bike's position of that frame; in between, where it last went.
        const engine::Vector3 expected =
            frame == 1 ? engine::Vector3(0.0f) : engine::Vector3(static_cast<float>(frame - frame % 2), 1, 0);
        EXPECT_EQ(follow->transform()->position(), expected) << frame;
    }
    follow->updateFrame = 1;
    follow->objectToFollow.Reset();  // gone: the shadow stays
    runtime_->Step();
    EXPECT_EQ(follow->transform()->position(), engine::Vector3(6, 1, 0));
}

TEST_F(Effects, TheShadowGoesOffWithoutItsTargetAtSixSecondsAndComesBackWithItASecondLater) {
    engine::GameObject* go = engine::GameObject::Create("Shadow");
    auto* projector = go->AddComponent<engine::ShadowProjector>();
    const std::shared_ptr<engine::RenderTexture> target = engine::ShadowProjector::MakeBlobTarget(16, 1.0f);
    projector->set_targetTexture(target);
    go->AddComponent<ShadowRestarter>();
    runtime_->RunFor(5.9f);
    EXPECT_TRUE(projector->enabled());
    EXPECT_EQ(projector->targetTexture(), target);
    runtime_->RunFor(0.2f);
    EXPECT_FALSE(projector->enabled());
    EXPECT_EQ(projector->targetTexture(), nullptr);
    runtime_->RunFor(0.8f);
    EXPECT_FALSE(projector->enabled());
    runtime_->RunFor(0.2f);
    EXPECT_TRUE(projector->enabled());
    EXPECT_EQ(projector->targetTexture(), target);
    runtime_->RunFor(10.0f);
    EXPECT_TRUE(projector->enabled()) << "once only";
    // Without a projector on its object it has nothing to restart.
    engine::GameObject::Create("Bare")->AddComponent<ShadowRestarter>();
    runtime_->RunFor(8.0f);
}

TEST_F(Effects, TheContentsSparksTakeTheirMaterialAtStartAndBurstEachTimeTheContentShows) {
    engine::RectTransform* content = engine::RectTransform::Create("Reveal");
    content->gameObject()->SetActive(false);
    VFXMaterialApplier* applier = LootboxRevealSparks::AddTo(*content->transform());
    auto* sparks = applier->GetComponent<engine::UIParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->material(), nullptr);
    content->gameObject()->SetActive(true);
    runtime_->Step();
    ASSERT_NE(sparks->material(), nullptr);
    EXPECT_EQ(sparks->material(), applier->newMaterial);
    EXPECT_NE(sparks->material()->mainTexture(), nullptr);
    EXPECT_GE(sparks->particleCount(), sparks->burstCount);
    runtime_->RunFor(2.0f);
    EXPECT_EQ(sparks->particleCount(), 0) << "a burst, not a fountain";
    content->gameObject()->SetActive(false);
    content->gameObject()->SetActive(true);
    EXPECT_EQ(sparks->particleCount(), sparks->burstCount);
}

}  // namespace
}  // namespace mx::test
