/*
 * Runs the runtime against the wall clock: Run times each pass with SDL's performance counter and
 * gives the result to Frame as the step length of the next pass. Frame pumps input and syncs the
 * screen size before it steps, then draws and presents what that step produced.
 */
#include "engine/platform/RealtimeLoop.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/Window.h"

namespace engine::platform {

bool RealtimeLoop::Frame(float seconds) {
    const bool open = input_.PumpEvents();
    input_.SyncScreenSize();
    runtime_.Step(std::clamp(seconds, 0.0f, kMaxFrameSeconds));
    renderer_.RenderFrame(window_.drawableWidth(), window_.drawableHeight());
    window_.Swap();
    return open;
}

int RealtimeLoop::Run(const std::function<bool()>& done, const std::function<void()>& beforeStep) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    int frames = 0;
    float seconds = runtime_.settings().frameDeltaTime;
    while (!runtime_.quitRequested() && !(done && done())) {
        if (beforeStep) beforeStep();
        // The frame in which the window closes is still stepped and drawn, but not counted.
        if (!Frame(seconds)) break;
        ++frames;
        const int rate = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        Uint64 now = SDL_GetPerformanceCounter();
        const double spent = static_cast<double>(now - last) / frequency;
        // At rate 60 a frame has 16.67 ms; one that took 10 ms sleeps 6, the cast dropping the
        // fraction. The clock is read again afterwards so that the sleep counts towards the next
        // step.
        if (spent < 1.0 / rate - 0.001) {
            SDL_Delay(static_cast<Uint32>((1.0 / rate - spent) * 1000.0));
            now = SDL_GetPerformanceCounter();
        }
        seconds = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
    }
    return frames;
}

}  // namespace engine::platform
