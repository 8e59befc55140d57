/*
 * Builds small canvas trees, draws them and samples pixels on both sides of the edges that masks,
 * groups, sliced and filled images and particles should produce. SetUp makes the canvas once the
 * platform is up, and the tests hang boxes on it through Box and Fill. Render brings the canvas up
 * to date and stores the frame in pixels, which At reads, so Render has to run before At and again
 * after a change. No camera is made, so whatever the interface leaves open is expected to be
 * black.
 */
#include <gtest/gtest.h>

#include "engine/bundles/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleSystem.h"
#include "engine/render/Material.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace platformtest {
namespace {

using engine::Color;
using engine::Color32;
using engine::RectTransform;

// Overlay canvas on the 160 x 120 screen: UI units are pixels, (0, 0) the bottom-left corner.
struct CanvasDrawingTest : PlatformFixture {
    RectTransform* canvas = nullptr;
    std::vector<Color32> pixels;

    void SetUp() override {
        PlatformFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so this one has
        // to stop by itself; otherwise the canvas would be created without a working engine.
        if (HasFatalFailure()) return;
        canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
    }
    // A box with its bottom-left corner at (x, y) of the parent's bottom-left.
    static RectTransform* Box(const char* name, RectTransform* parent, float x, float y, float w, float h) {
        RectTransform* r = RectTransform::Create(name, parent);
        // With both anchors on one point the size delta is the box's full size, and the zero pivot
        // makes the position that of its corner instead of its centre.
        r->set_anchorMin({0, 0});
        r->set_anchorMax({0, 0});
        r->set_pivot({0, 0});
        r->set_sizeDelta({w, h});
        r->set_anchoredPosition({x, y});
        return r;
    }
    // The image gets no sprite, so it draws as a plain rectangle in the given colour.
    static engine::Image* Fill(RectTransform* r, Color c) {
        auto* image = r->gameObject()->AddComponent<engine::Image>();
        image->set_color(c);
        return image;
    }
    void Render() {
        // The tests in this struct do not step the runtime, so the canvases are updated here
        // before drawing.
        engine::Canvas::ForceUpdateCanvases();
        pixels = renderer->RenderToPixels(kWidth, kHeight);
    }
    // Reads the last rendered frame without a range check; pixels is empty until Render has run.
    Color32 At(int x, int y) const { return pixels[size_t(y) * kWidth + x]; }
};

TEST_F(CanvasDrawingTest, ARectMaskClipsItsChildrenAndAGroupFadesItsSubtree) {
    // A red 40 x 40 square under a 20 x 20 mask: only the mask's part shows.
    RectTransform* mask = Box("Mask", canvas, 10, 10, 20, 20);
    mask->gameObject()->AddComponent<engine::RectMask2D>();
    Fill(Box("Red", mask, 0, 0, 40, 40), Color(1, 0, 0));
    // A white square in a half-transparent group, over black.
    RectTransform* group = Box("Group", canvas, 100, 10, 30, 30);
    group->gameObject()->AddComponent<engine::CanvasGroup>()->set_alpha(0.5f);
    Fill(Box("White", group, 0, 0, 30, 30), Color(1, 1, 1));
    Render();

    // Red alone would cover 10 to 50 on both axes and the mask cuts it to 10 to 30. The two probes
    // at 35 lie inside the square but outside the mask.
    EXPECT_EQ(At(15, 15), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(35, 15), Color32(0, 0, 0, 255)) << "right of the mask";
    EXPECT_EQ(At(15, 35), Color32(0, 0, 0, 255)) << "above the mask";
    const Color32 faded = At(115, 25);
    // Half of 255 over black is 127.5; the tolerance of 2 covers rounding.
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_EQ(faded.r, faded.b);
}

TEST_F(CanvasDrawingTest, ASlicedImageKeepsItsBordersAndFilledImagesShowTheirAmount) {
    // A 4 x 4 sprite: a green 1-pixel border around a blue middle, drawn sliced at 60 x 40 with
    // 10-unit borders (pixels per unit 0.1 of the canvas' 100).
    auto texture = engine::Texture2D::Create(4, 4);
    // Point filtering keeps the step from green to blue hard, so the probes can compare exact
    // colours.
    texture->set_filterMode(engine::FilterMode::Point);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, (x == 0 || y == 0 || x == 3 || y == 3) ? Color(0, 1, 0) : Color(0, 0, 1));
    auto sprite =
        engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 10.0f, engine::Vector4(1, 1, 1, 1));
    // White leaves the sprite's own colours unchanged. The box spans x 10 to 70 and y 10 to 50,
    // which leaves x 20 to 60 and y 20 to 40 for the blue middle.
    engine::Image* sliced = Fill(Box("Sliced", canvas, 10, 10, 60, 40), Color(1, 1, 1));
    sliced->set_sprite(sprite);
    sliced->set_type(engine::Image::Type::Sliced);
    // A horizontal fill of 25 % from the left, and a vertical one of 50 % from the top.
    engine::Image* across = Fill(Box("Across", canvas, 90, 70, 40, 20), Color(1, 1, 0));
    across->set_type(engine::Image::Type::Filled);
    across->set_fillMethod(engine::Image::FillMethod::Horizontal);
    // A quarter of the 40 units is 10, so yellow ends at x = 100, between the probes at 95 and
    // 105.
    across->set_fillAmount(0.25f);
    engine::Image* down = Fill(Box("Down", canvas, 90, 10, 20, 40), Color(1, 0, 1));
    down->set_type(engine::Image::Type::Filled);
    down->set_fillMethod(engine::Image::FillMethod::Vertical);
    // For a vertical fill origin 1 is the top, so half of the box's y range of 10 to 50 leaves 30
    // to 50 drawn.
    down->set_fillOrigin(1);
    down->set_fillAmount(0.5f);
    Render();

    // Borders 10 units wide on every side, the middle stretched.
    EXPECT_EQ(At(14, 30), Color32(0, 255, 0, 255)) << "left border";
    EXPECT_EQ(At(65, 30), Color32(0, 255, 0, 255)) << "right border";
    EXPECT_EQ(At(40, 45), Color32(0, 255, 0, 255)) << "top border";
    EXPECT_EQ(At(40, 30), Color32(0, 0, 255, 255)) << "middle";
    EXPECT_EQ(At(25, 30), Color32(0, 0, 255, 255)) << "middle near the left border";

    EXPECT_EQ(At(95, 80), Color32(255, 255, 0, 255));
    EXPECT_EQ(At(105, 80), Color32(0, 0, 0, 255)) << "past a quarter";
    EXPECT_EQ(At(100, 45), Color32(255, 0, 255, 255)) << "top half";
    EXPECT_EQ(At(100, 20), Color32(0, 0, 0, 255)) << "bottom half stays empty";
}

TEST_F(CanvasDrawingTest, InterfaceParticlesDrawAsQuadsTintedByTheirMaterial) {
    RectTransform* at = Box("Sparks", canvas, 80, 60, 0, 0);
    // Switched off while the component is added and set up, so that the burst starts with these
    // settings when the object is activated below.
    at->gameObject()->SetActive(false);
    auto* sparks = at->gameObject()->AddComponent<engine::UIParticleSystem>();
    sparks->burstCount = 1;
    // With no speed the particle stays at the box's point (80, 60), where the first probe looks.
    sparks->startSpeed = {0.0f, 0.0f};
    sparks->startSize = {20.0f, 20.0f};
    sparks->lifetime = 10.0f;
    auto material = engine::Material::Create("UI/Particles");
    material->set_color(Color(0, 1, 0));
    sparks->set_material(material);
    at->gameObject()->SetActive(true);
    // Checked straight after activation, without a frame in between: the burst has to be emitted
    // at once.
    ASSERT_EQ(sparks->particleCount(), 1);
    Render();
    EXPECT_EQ(At(80, 60), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(95, 60), Color32(0, 0, 0, 255)) << "a 20 unit spark ends 10 units out";
}

}  // namespace
}  // namespace platformtest
