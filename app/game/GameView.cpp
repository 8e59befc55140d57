/*
 * Advances the run one frame at a time and shows it in one of three ways. Opening builds just the
 * platform objects the mode needs; after that the run's loop calls the frame method until it
 * returns false. Headless and screenshot runs step the runtime's virtual clock, while a window run
 * measures real time and hands it to the realtime loop. The screenshot run renders once, when the
 * virtual clock reaches the requested time, and then ends.
 */
#include "app/game/GameView.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/FramePng.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/RealtimeLoop.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/Window.h"

namespace mx::app {

namespace {

// A steady clock, so a change of the system time can't make a frame's length negative or huge.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

GameView::~GameView() {
    // GL objects go while the window's context is there.
    loop_.reset();
    input_.reset();
    renderer_.reset();
    window_.reset();
}

// Null means the window did not open, with the reason left in why. Window mode also needs a
// current runtime, because the loop is built on it.
std::unique_ptr<GameView> GameView::Open(Mode mode, std::string* why) {
    std::unique_ptr<GameView> view(new GameView());
    view->mode_ = mode;
    if (mode == Mode::Headless) return view;
    engine::platform::WindowSettings settings;
    settings.hidden = mode == Mode::Screenshot;
    settings.vsync = mode == Mode::Window;
    if (mode == Mode::Screenshot) {
        // Off-screen frames are drawn at the engine's screen size; the window only holds the context.
        settings.width = 64;
        settings.height = 64;
    }
    view->window_ = engine::platform::Window::Open(settings, why);
    if (!view->window_) return nullptr;
    // Made after the window, whose GL context it draws with.
    view->renderer_ = std::make_unique<engine::platform::GlRenderer>();
    // The game has no art of its own yet: its track and bike are seen through their colliders.
    view->renderer_->options().drawColliders = true;
    view->input_ = std::make_unique<engine::platform::SdlInput>(*view->window_);
    if (mode == Mode::Window) {
        view->input_->SyncScreenSize();
        view->loop_ = std::make_unique<engine::platform::RealtimeLoop>(*engine::Runtime::Current(), *view->window_,
                                                                       *view->renderer_, *view->input_);
    }
    return view;
}

std::unique_ptr<GameView> GameView::Screenshot(const std::filesystem::path& file, float atSeconds, std::string* why) {
    auto view = Open(Mode::Screenshot, why);
    if (!view) return nullptr;
    view->file_ = file;
    view->at_ = atSeconds;
    return view;
}

bool GameView::Frame(engine::Runtime& runtime) {
    switch (mode_) {
        case Mode::Headless:
            runtime.Step();
            return true;
        case Mode::Window: {
            const double now = Now();
            // The first frame has no earlier one to measure from, so it takes the runtime's fixed
            // step.
            const float seconds = last_ > 0.0 ? static_cast<float>(now - last_) : runtime.settings().frameDeltaTime;
            last_ = now;
            const bool open = loop_->Frame(seconds);
            // Vsync paces the frames; where the driver does not wait (a virtual display), sleep to 60 a second.
            const double spent = Now() - now;
            // A frame that took 5 ms sleeps about 11.7 ms more. The sleep counts in the next
            // frame's length, as last_ was taken before it.
            if (spent < 1.0 / 60.0) std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / 60.0 - spent));
            return open;
        }
        case Mode::Screenshot:
            runtime.Step();
            // The small margin absorbs rounding in the summed frame times: with at_ 10, a clock at
            // 9.99995 already captures instead of running one frame more.
            if (engine::Time::time() + 1e-4f < at_) return true;
            // The run ends whether or not the file was written; captured() tells the two apart.
            Capture();
            return false;
    }
    return false;
}

bool GameView::Capture() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    engine::platform::FrameImage image{w, h, renderer_->RenderToPixels(w, h)};
    std::string why;
    if (!engine::platform::FramePng::Write(file_, image, &why)) {
        engine::Debug::LogError("Screenshot: " + why);
        return false;
    }
    engine::Debug::Log("Screenshot: " + file_.string() + " at " + std::to_string(engine::Time::time()) + " s, " +
                       std::to_string(w) + "x" + std::to_string(h));
    captured_ = true;
    return true;
}

}  // namespace mx::app
