#pragma once
// The engine's loop at the pace of a person: each frame reads SDL's events into the input, steps the
// same Runtime as headless runs with the real time since the last frame (so physics keeps its fixed
// steps, catching up within the runtime's bound), draws and presents. Presenting waits for vsync;
// where the driver does not, the frame sleeps to the target frame rate instead.
#include <functional>

namespace engine {
class Runtime;
}

namespace engine::platform {

class GlRenderer;
class SdlInput;
class Window;

class RealtimeLoop {
public:
    RealtimeLoop(Runtime& runtime, Window& window, GlRenderer& renderer, SdlInput& input)
        : runtime_(runtime), window_(window), renderer_(renderer), input_(input) {}

    // Frames until the window closes, the application quits or `done` answers true; the frame count.
    // `beforeStep` runs before each step (a caller's own per-frame work).
    int Run(const std::function<bool()>& done = {}, const std::function<void()>& beforeStep = {});
    // One frame of `seconds`; false once the person closed the window.
    bool Frame(float seconds);

    // Longest real frame that is stepped as it was; a longer one (a debugger stop, a dragged window)
    // is stepped as this.
    static constexpr float kMaxFrameSeconds = 0.25f;

private:
    Runtime& runtime_;
    Window& window_;
    GlRenderer& renderer_;
    SdlInput& input_;
};

}  // namespace engine::platform
