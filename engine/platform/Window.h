#pragma once
// An SDL2 window with an OpenGL 3.3 core context. Opening fails with a reason (no display, no
// GL 3.3) instead of exiting, so a caller can tell the person what is missing.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/WindowSettings.h"

struct SDL_Window;

namespace engine::platform {

class Window {
public:
    // Null with the reason in `why` when no window can be had.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string* why);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size of the GL drawable in pixels (what Screen reports and the renderer fills).
    int drawableWidth() const;
    int drawableHeight() const;
    // Size in window coordinates, which SDL's mouse events use.
    int windowWidth() const;
    int windowHeight() const;
    void SetSize(int width, int height);
    std::uint32_t id() const;
    SDL_Window* handle() const { return window_; }
    // Presents the frame; with vsync this waits for the display's refresh.
    void Swap();

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine::platform
