// Camera projections: world to viewport and screen, and back.
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Places cameras in a 1000 x 500 runtime and checks their conversions between world, viewport and
// screen against coordinates worked out by hand. Viewport x and y run from 0 at the bottom left to
// 1 at the top right, z carries the distance in front of the camera, and screen coordinates are
// the viewport scaled by the pixel size. The fixture owns the Runtime in which the cameras are
// created as components. The final test goes the other way, rendering into a texture and reading
// it back through the active target.
class CameraFixture : public ::testing::Test {
protected:
    // Settings() can be called while the fixture is still being built because it is static and
    // touches no member.
    CameraFixture() : rt(Settings()) {}
    static RuntimeSettings Settings() {
        RuntimeSettings s;
        s.screenWidth = 1000;
        s.screenHeight = 500;
        return s;
    }
    Camera* MakeCamera(const char* name = "Cam") {
        GameObject* go = GameObject::Create(name);
        return go->AddComponent<Camera>();
    }
    Runtime rt;
};

TEST_F(CameraFixture, WorldToViewportAndScreen) {
    Camera* cam = MakeCamera();
    cam->set_fieldOfView(90.0f);  // tan(45) = 1: the frustum edge at distance d is d high
    // This is 1000 / 500. At depth 10 the view is 10 high and 20 wide on either side of the axis,
    // so x = 20 lands on the right edge.
    const float aspect = 2.0f;
    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    // For {0, -5, 10}, y is -5 / 10 = -0.5 of the half height, which gives 0.5 - 0.5 / 2 = 0.25 in
    // the viewport.
    const Case cases[] = {
        {{0, 0, 10}, {0.5f, 0.5f, 10}},         {{0, 10, 10}, {0.5f, 1.0f, 10}},
        {{0, -5, 10}, {0.5f, 0.25f, 10}},       {{10 * aspect, 0, 10}, {1.0f, 0.5f, 10}},
        {{-5 * aspect, 5, 5}, {0.0f, 1.0f, 5}},
    };
    for (const auto& c : cases) {
        const Vector3 v = cam->WorldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-4f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-4f);
        EXPECT_NEAR(v.z, c.viewport.z, 1e-4f);
        const Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.viewport.x * 1000.0f, 1e-2f);
        EXPECT_NEAR(s.y, c.viewport.y * 500.0f, 1e-2f);
        // The way back needs the depth in v.z, since x and y alone only name a ray.
        const Vector3 back = cam->ViewportToWorldPoint(v);
        EXPECT_NEAR(glm::distance(back, c.world), 0.0f, 1e-3f);
    }
}

TEST_F(CameraFixture, FollowsTheCameraTransformAndReportsPointsBehind) {
    Camera* cam = MakeCamera();
    // A side-on camera: 10 units on -z looking along +z, raised by 5.
    cam->transform()->set_position(Vector3(3, 5, -10));
    const Vector3 v = cam->WorldToViewportPoint(Vector3(3, 5, 0));
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 0.5f, 1e-5f);
    EXPECT_NEAR(v.z, 10.0f, 1e-4f);
    // A negative z is what marks a point behind the camera: this one lies 10 units behind it.
    EXPECT_LT(cam->WorldToViewportPoint(Vector3(3, 5, -20)).z, 0.0f);
    cam->transform()->set_rotation(QuaternionMath::Euler(0, 90, 0));  // now looking along +x
    EXPECT_NEAR(cam->WorldToViewportPoint(Vector3(13, 5, -10)).x, 0.5f, 1e-4f);
    EXPECT_GT(cam->WorldToViewportPoint(Vector3(13, 5, -11)).x, 0.5f) << "-z is to the right when facing +x";
}

TEST_F(CameraFixture, PixelRectUsesTheViewportRectAndTargetTexture) {
    Camera* cam = MakeCamera();
    cam->set_rect(Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(cam->pixelWidth(), 500);
    // The right half starts at pixel 500 and is 500 wide, so a point straight ahead falls at 500 +
    // 250 = 750.
    EXPECT_NEAR(cam->WorldToScreenPoint(Vector3(0, 0, 5)).x, 750.0f, 1e-2f);
    cam->set_targetTexture(std::make_shared<RenderTexture>(64, 32));
    // The full rect is restored first; with the half rect the 64 pixel target would give a width
    // of 32.
    cam->set_rect(Rect(0, 0, 1, 1));
    EXPECT_EQ(cam->pixelWidth(), 64);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
}

TEST_F(CameraFixture, OrthographicMapsSizeToTheViewportEdges) {
    Camera* cam = MakeCamera();
    cam->set_orthographic(true);
    // The size is half the view's height, so the top edge is y = 5 and the left edge is x = -5 * 2
    // = -10, whatever the depth.
    cam->set_orthographicSize(5);
    EXPECT_NEAR(cam->WorldToViewportPoint(Vector3(0, 5, 3)).y, 1.0f, 1e-5f);
    EXPECT_NEAR(cam->WorldToViewportPoint(Vector3(-10, 0, 3)).x, 0.0f, 1e-5f);
}

TEST_F(CameraFixture, MainIsTheEnabledCameraTaggedMainCamera) {
    Camera* other = MakeCamera("Other");
    (void)other;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* main = MakeCamera("Main");
    main->gameObject()->set_tag("MainCamera");
    EXPECT_EQ(Camera::main(), main);
    main->set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    main->set_enabled(true);
    main->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr) << "a camera on an inactive object does not count";
    main->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    // The camera goes with its object, so main must not be dereferenced after this.
    Object::DestroyImmediate(main->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraFixture, RenderClearsTheTargetAndLetsDrawersPaintForReadPixels) {
    Camera* cam = MakeCamera();
    auto target = std::make_shared<RenderTexture>(8, 4);
    cam->set_targetTexture(target);
    cam->set_clearFlags(CameraClearFlags::SolidColor);
    cam->set_backgroundColor(Color(0, 0, 1, 1));
    // The handler paints after the clear, or the red pixel would be lost under the blue.
    auto d = Camera::onRender.Add([](Camera&, RenderTexture& t) { t.SetPixel32(1, 1, Color32(255, 0, 0, 255)); });
    cam->Render();
    // onRender is shared by all cameras, so a handler left in place would also paint for later
    // tests.
    Camera::onRender.Remove(d);
    RenderTexture::set_active(target.get());
    auto tex = Texture2D::Create(8, 4);
    tex->ReadPixels(Rect(0, 0, 8, 4), 0, 0);
    // The active target is set from a raw pointer, so it is reset before the texture goes out of
    // scope.
    RenderTexture::set_active(nullptr);
    EXPECT_EQ(tex->GetPixel(0, 0), Color(0, 0, 1, 1));
    EXPECT_EQ(tex->GetPixel(1, 1), Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace engine
