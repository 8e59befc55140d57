#pragma once
#include <string>

namespace engine::platform {

// How a window opens. A hidden window still has a GL context: screenshots and tests draw into
// off-screen targets through it.
struct WindowSettings {
    std::string title = "Korvo MX";
    int width = 1280;
    int height = 720;
    bool hidden = false;
    bool resizable = true;
    bool vsync = true;
};

}  // namespace engine::platform
