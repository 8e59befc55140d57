// The jersey's number and name rendered into their texture by the GL renderer, as the rider setup asks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/Window.h"
#include "src/frame/setup/SdftextToTexture.h"
#include "src/frame/setup/SetupInstall.h"
#include "tests/support/VirtualDisplay.h"

namespace mx {
namespace {

// Judges the picture by counting pixels per band of rows instead of comparing it with a stored
// image, so small differences in how glyphs are drawn do not matter.
TEST(JerseyTexture, TheNumberAndTheNameAreDrawnOverAClearBackground) {
    // Declared first and so destroyed last, after the window that opens on it.
    test::VirtualDisplay display;
    ASSERT_TRUE(display.ready()) << display.why();
    engine::LogCapture log;
    engine::RuntimeSettings settings;
    settings.logToConsole = false;
    auto runtime = std::make_unique<engine::Runtime>(settings);
    engine::platform::WindowSettings ws;
    ws.hidden = true;
    ws.width = ws.height = 64;
    std::string why;
    auto window = engine::platform::Window::Open(ws, &why);
    ASSERT_TRUE(window) << why;
    auto renderer = std::make_unique<engine::platform::GlRenderer>();

    SdftextToTexture* toTexture = SetupInstall::BuildJerseyTexts();
    std::shared_ptr<engine::Texture2D> texture;
    // The result arrives through the callback, which writes to the local variable by reference.
    // Frames have to run before it is checked, and the variable must outlive them.
    toTexture->TextToTexture("7", "Vega", [&texture](std::shared_ptr<engine::Texture2D> t) { texture = t; });
    runtime->RunFor(0.3f);
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->width(), SdftextToTexture::kSize);

    // Texture rows run bottom first: the number fills the upper half, the name a band below it.
    int number = 0, name = 0, clear = 0;
    const auto& pixels = texture->pixels32();
    for (int y = 0; y < SdftextToTexture::kSize; ++y) {
        for (int x = 0; x < SdftextToTexture::kSize; ++x) {
            const engine::Color32 c = pixels[size_t(y) * SdftextToTexture::kSize + x];
            if (c.a == 0) ++clear;
            // Transparent pixels are counted before this filter. It then drops dim and
            // half-covered edge pixels, so the two text counts hold bright, nearly opaque ones.
            if (c.a < 200 || c.r < 200) continue;
            // Rows from 111 up count for the number and rows 21 to 79 for the name. Rows 80 to 110
            // count for neither, which keeps the two texts apart.
            if (y > 110) ++number;
            if (y > 20 && y < 80) ++name;
        }
    }
    EXPECT_GT(number, 600) << "the number";
    EXPECT_GT(name, 300) << "the name";
    EXPECT_GT(clear, SdftextToTexture::kSize * SdftextToTexture::kSize / 2) << "the jersey shows around the texts";
    EXPECT_EQ(pixels[0].a, 0);

    // Leaving the scope would destroy the window before the engine. The explicit resets drop the
    // renderer first, then the engine, and close the window last.
    renderer.reset();
    runtime.reset();
    window.reset();
}

}  // namespace
}  // namespace mx
