// The projected shadow's box and shade: what lies under it takes the mask's shade, weaker towards the
// far end; nothing outside the box, nothing with the target cleared or the component off.
#include "engine/core/Core.h"
#include "engine/core/QuaternionMath.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShadowProjector.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ShadowProjectorTest : public ::testing::Test {
protected:
    ShadowProjectorTest() : rt(RuntimeSettings{}) {
        GameObject* go = GameObject::Create("Shadow");
        go->transform()->set_position({10, 3, 0});
        // Looking straight down.
        go->transform()->set_rotation(QuaternionMath::LookRotation({0, -1, 0}, {0, 0, 1}));
        projector = go->AddComponent<ShadowProjector>();
        projector->set_targetTexture(ShadowProjector::MakeBlobTarget(32, 2.0f));
        projector->set_orthographicSize(0.5f);
        projector->set_aspect(2.0f);
        projector->set_farClipPlane(4.0f);
        projector->set_strength(0.5f);
    }
    Runtime rt;
    ShadowProjector* projector = nullptr;
};

TEST_F(ShadowProjectorTest, TheGroundUnderTheBoxTakesTheBlobsShadeFadingWithDepthAndNothingOutsideIt) {
    struct Case {
        Vector3 at;
        float shade;
    };
    // Half the strength at the middle of the depth; the blob is full to half way out, none at the rim.
    for (const Case& c : {Case{{10, 1, 0}, 0.25f}, Case{{10, 3, 0}, 0.5f}, Case{{10.4f, 2, 0.1f}, 0.375f},
                          Case{{11.0f, 1, 0}, 0.0f}, Case{{10, 1, 0.49f}, 0.0f}, Case{{12, 1, 0}, 0.0f},
                          Case{{10, 1, 0.6f}, 0.0f}, Case{{10, 4, 0}, 0.0f}, Case{{10, -1.5f, 0}, 0.0f}}) {
        EXPECT_NEAR(projector->ShadeAt(c.at), c.shade, 0.02f) << c.at.x << " " << c.at.y << " " << c.at.z;
    }
    const std::shared_ptr<RenderTexture> target = projector->targetTexture();
    EXPECT_EQ(target->GetPixel32(16, 16).a, 255);
    EXPECT_EQ(target->GetPixel32(0, 0).a, 0);
    EXPECT_EQ(ShadowProjector::Casting(), std::vector<ShadowProjector*>{projector});
}

TEST_F(ShadowProjectorTest, AClearedTargetOrAnOffProjectorCastsNothingUntilRestored) {
    const std::shared_ptr<RenderTexture> target = projector->targetTexture();
    projector->ClearTarget();
    EXPECT_EQ(projector->ShadeAt({10, 1, 0}), 0.0f);
    EXPECT_TRUE(ShadowProjector::Casting().empty());
    projector->set_targetTexture(target);
    projector->set_enabled(false);
    EXPECT_EQ(projector->ShadeAt({10, 1, 0}), 0.0f);
    EXPECT_TRUE(ShadowProjector::Casting().empty());
    projector->set_enabled(true);
    EXPECT_NEAR(projector->ShadeAt({10, 1, 0}), 0.25f, 0.02f);
    // Sizes that make no box are refused.
    projector->set_orthographicSize(0.0f);
    projector->set_farClipPlane(-1.0f);
    projector->set_strength(3.0f);
    EXPECT_EQ(projector->orthographicSize(), 0.5f);
    EXPECT_EQ(projector->farClipPlane(), 4.0f);
    EXPECT_EQ(projector->strength(), 1.0f);
}

}  // namespace
}  // namespace engine
