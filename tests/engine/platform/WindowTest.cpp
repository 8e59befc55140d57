#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Screen.h"
#include "engine/platform/RealtimeLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace platformtest {
namespace {

struct WindowTest : PlatformFixture {
    engine::Button* button = nullptr;
    int clicks = 0;

    // A 60 x 30 button centred on the screen.
    void MakeButton() {
        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        engine::RectTransform* box = engine::RectTransform::Create("Button", canvas);
        box->set_sizeDelta({60, 30});
        box->gameObject()->AddComponent<engine::Image>();
        button = box->gameObject()->AddComponent<engine::Button>();
        button->onClick.Add([this] { ++clicks; });
        engine::Canvas::ForceUpdateCanvases();
    }
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window->id();
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = window->id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
};

TEST_F(WindowTest, AClickThroughSdlsEventQueuePressesTheButtonUnderIt) {
    MakeButton();
    engine::platform::RealtimeLoop loop(*rt, *window, *renderer, *input);
    // A miss first (window coordinates: the top-left corner), then the button's centre.
    PushMouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    ASSERT_TRUE(loop.Frame(1.0f / 60));
    PushMouse(SDL_MOUSEBUTTONUP, 5, 5);
    ASSERT_TRUE(loop.Frame(1.0f / 60));
    EXPECT_EQ(clicks, 0);
    // 10 px above the centre in window coordinates is still inside; below the centre on screen
    // would be too if the y axis were not flipped, so aim off-centre to catch that.
    PushMouse(SDL_MOUSEMOTION, kWidth / 2, kHeight / 2 - 10);
    PushMouse(SDL_MOUSEBUTTONDOWN, kWidth / 2, kHeight / 2 - 10);
    ASSERT_TRUE(loop.Frame(1.0f / 60));
    EXPECT_EQ(engine::Input::mousePosition().y, float(kHeight / 2 + 10));
    PushMouse(SDL_MOUSEBUTTONUP, kWidth / 2, kHeight / 2 - 10);
    ASSERT_TRUE(loop.Frame(1.0f / 60));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, ArrowKeysFromSdlReachTheInputAxes) {
    engine::platform::RealtimeLoop loop(*rt, *window, *renderer, *input);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window->id();
    e.key.keysym.sym = SDLK_RIGHT;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    ASSERT_TRUE(loop.Frame(1.0f / 60));
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::RightArrow));
    EXPECT_EQ(engine::Input::GetAxisRaw("Horizontal"), 1.0f);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    ASSERT_TRUE(loop.Frame(1.0f / 60));
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::RightArrow));
    // Closing the window ends the loop.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(loop.Frame(1.0f / 60));
}

TEST_F(WindowTest, TheWindowSurvivesAResizeAndTheScreenFollowsIt) {
    MakeButton();
    engine::platform::RealtimeLoop loop(*rt, *window, *renderer, *input);
    ASSERT_TRUE(loop.Frame(1.0f / 60));
    window->SetSize(300, 200);
    // The size change arrives through the event queue; the X server may take a few frames.
    for (int i = 0; i < 100 && engine::Screen::width() != 300; ++i) {
        ASSERT_TRUE(loop.Frame(1.0f / 60));
        SDL_Delay(5);
    }
    EXPECT_EQ(engine::Screen::width(), 300);
    EXPECT_EQ(engine::Screen::height(), 200);
    ASSERT_TRUE(loop.Frame(1.0f / 60));
    // The canvas follows the screen, so the button is still under the new centre.
    PushMouse(SDL_MOUSEBUTTONDOWN, 150, 100);
    ASSERT_TRUE(loop.Frame(1.0f / 60));
    PushMouse(SDL_MOUSEBUTTONUP, 150, 100);
    ASSERT_TRUE(loop.Frame(1.0f / 60));
    EXPECT_EQ(clicks, 1);
    const auto pixels = renderer->RenderToPixels(engine::Screen::width(), engine::Screen::height());
    EXPECT_EQ(pixels.size(), size_t(300 * 200));
    // The white button, tinted by its highlighted colour.
    EXPECT_GT(pixels[size_t(100) * 300 + 150].g, 230) << "the button";
}

TEST(WindowWithoutDisplay, OpeningFailsWithAReason) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    std::string why;
    engine::platform::WindowSettings ws;
    ws.hidden = true;
    EXPECT_EQ(engine::platform::Window::Open(ws, &why), nullptr);
    EXPECT_NE(why.find("no display"), std::string::npos) << why;
}

}  // namespace
}  // namespace platformtest
