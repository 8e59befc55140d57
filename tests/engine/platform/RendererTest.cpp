#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/FramePng.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/platform/KnownScene.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace platformtest {
namespace {

using engine::Color32;
using engine::platform::FrameImage;
using engine::platform::FramePng;

struct RendererTest : PlatformFixture {
    FrameImage Render() {
        FrameImage image{kWidth, kHeight, renderer->RenderToPixels(kWidth, kHeight)};
        return image;
    }
    static Color32 At(const FrameImage& image, int x, int y) { return image.pixels[size_t(y) * image.width + x]; }
};

int ChannelDistance(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The reference is our own render of the scene, made once with MX_UPDATE_REFERENCES=1 and reviewed by
// eye; software GL versions differ slightly at edges, hence the tolerance.
TEST_F(RendererTest, KnownSceneMatchesTheReferenceImage) {
    KnownScene scene;
    const FrameImage image = Render();
    ASSERT_EQ(image.pixels.size(), size_t(kWidth * kHeight));

    // What the scene is, independent of the reference: the UI image's magenta, the background's
    // blue in a corner, the checker's two colours on the quad, lit faces of the cube, text pixels.
    EXPECT_EQ(At(image, 30, 16), Color32(255, 0, 255, 255));
    EXPECT_LE(ChannelDistance(At(image, 2, 60), Color32(25, 25, 64)), 2);
    int yellow = 0, dark = 0, coloured = 0, white = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color32 c = At(image, x, y);
            if (x > 90 && c.r > 200 && c.g > 170 && c.b < 40) ++yellow;
            if (x > 90 && y > 40 && y < 90 && c.r < 40 && c.g < 40 && c.b < 40) ++dark;
            if (x < 70 && y > 30 && y < 100 && (c.r > 60 || c.g > 60) && ChannelDistance(c, Color32(25, 25, 64)) > 30)
                ++coloured;
            if (y > 95 && c.r > 200 && c.g > 200 && c.b > 200) ++white;
        }
    }
    EXPECT_GT(yellow, 300);
    EXPECT_GT(dark, 300);
    EXPECT_GT(coloured, 800);
    EXPECT_GT(white, 20) << "the title text is drawn";

    const std::filesystem::path reference = std::filesystem::path(MX_PLATFORM_REFERENCE_DIR) / "known_scene.png";
    if (std::getenv("MX_UPDATE_REFERENCES")) {
        std::string why;
        ASSERT_TRUE(FramePng::Write(reference, image, &why)) << why;
        GTEST_SKIP() << "reference written to " << reference;
    }
    std::string why;
    const auto expected = FramePng::Read(reference, &why);
    ASSERT_TRUE(expected) << why;
    ASSERT_EQ(expected->width, kWidth);
    ASSERT_EQ(expected->height, kHeight);
    int off = 0;
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        if (ChannelDistance(image.pixels[i], expected->pixels[i]) > 24) ++off;
    }
    // Up to 1 % of the pixels may differ (edge antialiasing and glyph hinting between Mesa versions).
    if (off > kWidth * kHeight / 100) {
        const auto actual = std::filesystem::temp_directory_path() / "known_scene_actual.png";
        FramePng::Write(actual, image, &why);
        FAIL() << off << " pixels differ from the reference; this run's image is " << actual;
    }
}

TEST_F(RendererTest, AnUnchangedFrameUploadsNothingAndAChangedTextureOnce) {
    KnownScene scene;
    Render();
    const int textures = renderer->textureUploads(), meshes = renderer->meshUploads();
    EXPECT_GT(textures, 0);
    EXPECT_GE(meshes, 2);
    rt->Step();
    Render();
    Render();
    EXPECT_EQ(renderer->textureUploads(), textures);
    EXPECT_EQ(renderer->meshUploads(), meshes);

    scene.checker->SetPixel(0, 0, engine::Color(1, 1, 1));
    scene.checker->Apply();
    const FrameImage changed = Render();
    EXPECT_EQ(renderer->textureUploads(), textures + 1);
    // The same text again needs no glyphs; a new character rasterises one and sends the atlas once.
    scene.text->set_text("Korvo MX!");
    Render();
    EXPECT_EQ(renderer->textureUploads(), textures + 2);
    Render();
    EXPECT_EQ(renderer->textureUploads(), textures + 2);
    // A mesh edit uploads that mesh alone.
    scene.cube->RecalculateNormals();
    Render();
    EXPECT_EQ(renderer->meshUploads(), meshes + 1);
}

TEST_F(RendererTest, ACameraRenderIntoARenderTextureFillsItsPixels) {
    KnownScene scene;
    // The game's way: a disabled camera with a target, rendered once on request.
    auto target = std::make_shared<engine::RenderTexture>(64, 64);
    target->Create();
    scene.camera->set_targetTexture(target);
    scene.camera->set_enabled(false);
    scene.camera->Render();
    int lit = 0, background = 0;
    for (const Color32& c : target->pixels()) {
        if (ChannelDistance(c, Color32(25, 25, 64)) <= 2 && c.a == 255) ++background;
        if (c.r > 200 && c.g > 170 && c.b < 40) ++lit;
    }
    EXPECT_GT(background, 1000);
    EXPECT_GT(lit, 50) << "the checker quad shows in the texture";
    // A render texture as a camera target is not drawn again on screen frames while that camera is off.
    const std::uint64_t version = target->version();
    Render();
    EXPECT_EQ(target->version(), version);
}

}  // namespace
}  // namespace platformtest
