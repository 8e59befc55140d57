/*
 * Owns one SDL window with its OpenGL 3.3 core context and the claim on SDL's video subsystem.
 * Open acquires the three in order and, if a step fails, undoes the earlier ones, returns null and
 * gives the reason. Once it succeeds, the destructor releases them in reverse. The other methods
 * query or change the window that Open created.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/platform/GlApi.h"

namespace engine::platform {

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string* why) {
    // The reason is optional: callers that pass null just get the null window.
    auto fail = [why](std::string reason) -> std::unique_ptr<Window> {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    // A shown window turns Ctrl+C into a close request (a clean quit); a hidden one leaves signals to the
    // process, whose loop reads no events. Touches are read as touches, not as a second mouse.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, settings.hidden ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The hints come before this call because SDL reads the signal handler hint while it
    // initializes.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail(std::string("no display to open a window on (") + SDL_GetError() + ")");
    }
    // These attributes must be set before the window is created, since they take part in choosing
    // its pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, flags);
    if (!window) {
        // The message is copied before cleaning up, because later SDL calls may replace the stored
        // error.
        std::string reason = std::string("the window does not open (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(reason);
    }
    // Also makes the context current, which the swap interval and glGetString calls below depend
    // on.
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        std::string reason = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(reason);
    }
    // Adaptive vsync first (a late frame tears instead of waiting a whole refresh), then plain.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    std::unique_ptr<Window> out(new Window());
    out->window_ = window;
    out->context_ = context;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, hence the question marks in the log line.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Debug::Log(std::string("Window: ") + std::to_string(out->drawableWidth()) + "x" +
               std::to_string(out->drawableHeight()) + ", GL " + (version ? version : "?") + " on " +
               (renderer ? renderer : "?"));
    return out;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // SDL counts subsystem initializations, so this gives back only the claim made in Open.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Drawable sizes are in pixels and window sizes in screen units. On a high-density display a
// window 800 wide can have a drawable 1600 wide, so viewports need this one and mouse positions
// need converting.
int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

int Window::windowWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int Window::windowHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

std::uint32_t Window::id() const {
    return SDL_GetWindowID(window_);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine::platform
