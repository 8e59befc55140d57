/*
 * Renders whole frames through the hidden window's renderer and samples single pixels to check
 * camera order, viewports, clear flags, distance fog and projected shadows. The tests set up their
 * own cameras and borrow just the static Quad and Place helpers of KnownScene, so its full scene
 * is never built here. Settings are changed between renders, and each render returns a fresh pixel
 * array, so a test must render again before it samples the effect of a change.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowProjector.h"
#include "tests/engine/platform/KnownScene.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace platformtest {
namespace {

using engine::Color;
using engine::Color32;

struct CameraPassTest : PlatformFixture {
    // The rect is in fractions of the screen: {0.5, 0, 0.5, 1} is the right half, x from 80 to
    // 159. The camera stands at z = -5, so objects around z = 0 are in view.
    static engine::Camera* MakeCamera(const char* name, Color background, float depth, engine::Rect rect) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->set_position({0, 0, -5});
        auto* camera = go->AddComponent<engine::Camera>();
        camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
        camera->set_backgroundColor(background);
        camera->set_depth(depth);
        camera->set_rect(rect);
        return camera;
    }
    // Pixels are stored row by row, so (30, 60) is element 60 * 160 + 30 = 9630. There is no range
    // check; x must stay below 160 and y below 120.
    Color32 At(const std::vector<Color32>& p, int x, int y) const { return p[size_t(y) * kWidth + x]; }
};

// The scene holds no objects, so a pixel shows the background of the last camera that cleared
// colour there.
TEST_F(CameraPassTest, CamerasDrawInDepthOrderEachIntoItsViewport) {
    engine::Camera* full = MakeCamera("Full", Color(1, 0, 0), 0, {0, 0, 1, 1});
    MakeCamera("Right", Color(0, 1, 0), 1, {0.5f, 0, 0.5f, 1});
    auto pixels = renderer->RenderToPixels(kWidth, kHeight);
    EXPECT_EQ(At(pixels, 20, 60), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(pixels, 140, 60), Color32(0, 255, 0, 255));
    // The higher depth draws later: the full-screen camera now covers the other.
    full->set_depth(2);
    pixels = renderer->RenderToPixels(kWidth, kHeight);
    EXPECT_EQ(At(pixels, 140, 60), Color32(255, 0, 0, 255));
    // A camera that only clears depth keeps what was drawn below it.
    full->set_clearFlags(engine::CameraClearFlags::Depth);
    pixels = renderer->RenderToPixels(kWidth, kHeight);
    EXPECT_EQ(At(pixels, 140, 60), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(pixels, 20, 60), Color32(0, 0, 0, 255)) << "nothing drew the left half";
}

TEST_F(CameraPassTest, DistantSurfacesFadeIntoTheGlobalFogTexture) {
    MakeCamera("Camera", Color(0, 0, 0), 0, {0, 0, 1, 1});
    auto unlit = engine::Material::Create("Unlit/Color");
    unlit->set_color(Color(0, 0, 1));
    // Two blue quads filling each half of the view: one near, one far past the fog's end.
    KnownScene::Place("Near", KnownScene::Quad(), unlit, {-1.2f, 0, 0}, {0, 0, 0}, 2.0f);
    // At scale 400 around x = 200 it spans x = 0 to 400, the right half of the view, some 600
    // units from the camera.
    KnownScene::Place("Far", KnownScene::Quad(), unlit, {200.0f, 0, 600.0f}, {0, 0, 0}, 400.0f);
    auto fog = engine::Texture2D::Create(64, 1);
    // All texels are alike, so the far pixel's colour does not depend on which one its distance
    // selects.
    std::vector<Color32> grey(64, Color32(200, 200, 200, 255));
    fog->SetPixels32(grey);
    engine::Shader::SetGlobalTexture("_FogTexture", fog);
    const auto pixels = renderer->RenderToPixels(kWidth, kHeight);
    // The globals are set through static calls and not on this scene, so they are cleared as soon
    // as the frame is read.
    engine::Shader::ClearGlobals();
    const Color32 near = At(pixels, 50, 60), far = At(pixels, 130, 60);
    EXPECT_GT(near.b, 200);
    EXPECT_LT(near.r, 20) << "near surfaces keep their colour";
    EXPECT_EQ(far, Color32(200, 200, 200, 255)) << "far ones are the fog's colour";
}

TEST_F(CameraPassTest, AProjectedShadowDarkensWhatLiesInItsBoxButNotItsIgnoredLayersOrWithoutItsTarget) {
    MakeCamera("Camera", Color(0, 0, 0), 0, {0, 0, 1, 1});
    auto unlit = engine::Material::Create("Unlit/Color");
    unlit->set_color(Color(1, 1, 1));
    engine::MeshRenderer* wall = KnownScene::Place("Wall", KnownScene::Quad(), unlit, {0, 0, 0}, {0, 0, 0}, 6.0f);
    // Facing the wall from the camera's side: a box 1 unit across reaching 3 units along +z.
    engine::GameObject* go = engine::GameObject::Create("Shadow");
    go->transform()->set_position({0, 0, -1});
    auto* shadow = go->AddComponent<engine::ShadowProjector>();
    shadow->set_targetTexture(engine::ShadowProjector::MakeBlobTarget(32, 1.0f));
    shadow->set_orthographicSize(0.5f);
    shadow->set_farClipPlane(3.0f);
    shadow->set_strength(0.9f);
    // The wall is 1 unit from the projector, whose box is 3 deep. With strength 0.9 the middle
    // pixel should be 255 * (1 - 0.6) = 102, give or take 4.
    auto pixels = renderer->RenderToPixels(kWidth, kHeight);
    // At a third of the box's depth: 0.9 x 2/3 of the light goes.
    EXPECT_NEAR(At(pixels, 80, 60).r, 255 * (1.0f - 0.9f * 2.0f / 3.0f), 4);
    EXPECT_EQ(At(pixels, 30, 60), Color32(255, 255, 255, 255)) << "outside the box";
    wall->gameObject()->set_layer(5);
    // A bit mask, unlike the layer index 5 given to the wall above.
    shadow->set_ignoreLayers(1 << 5);
    pixels = renderer->RenderToPixels(kWidth, kHeight);
    EXPECT_EQ(At(pixels, 80, 60), Color32(255, 255, 255, 255)) << "an ignored layer takes no shadow";
    // Layers are no longer ignored from here on, so the white pixel below can come from the
    // missing target alone.
    shadow->set_ignoreLayers(0);
    shadow->ClearTarget();
    pixels = renderer->RenderToPixels(kWidth, kHeight);
    EXPECT_EQ(At(pixels, 80, 60), Color32(255, 255, 255, 255)) << "no target, no shadow";
}

}  // namespace
}  // namespace platformtest
