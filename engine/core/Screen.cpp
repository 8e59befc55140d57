/*
 * Serves the display values out of the shared application state; setting them only stores numbers,
 * which later reads return.
 */
#include "engine/core/Screen.h"

#include "engine/core/Debug.h"
#include "engine/core/detail/AppState.h"

namespace engine {

int Screen::width() {
    return detail::App().settings.screenWidth;
}
int Screen::height() {
    return detail::App().settings.screenHeight;
}
float Screen::dpi() {
    return detail::App().settings.screenDpi;
}

void Screen::SetResolution(int w, int h, bool fullScreen) {
    // Both sizes are tested before anything is written, so a call with 1280 by 0 leaves size and
    // full-screen flag as they were.
    if (w <= 0 || h <= 0) {
        Debug::LogError("Screen.SetResolution needs a positive size");
        return;
    }
    auto& a = detail::App();
    a.settings.screenWidth = w;
    a.settings.screenHeight = h;
    a.fullScreen = fullScreen;
}

bool Screen::fullScreen() {
    return detail::App().fullScreen;
}
// The whole screen counts as usable: 1920 by 1080 gives Rect(0, 0, 1920, 1080).
Rect Screen::safeArea() {
    return Rect(0, 0, static_cast<float>(width()), static_cast<float>(height()));
}
int Screen::sleepTimeout() {
    return detail::App().sleepTimeout;
}
void Screen::set_sleepTimeout(int value) {
    detail::App().sleepTimeout = value;
}

}  // namespace engine
