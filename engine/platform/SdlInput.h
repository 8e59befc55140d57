#pragma once
// SDL's event queue into the engine: keys, typed text, mouse, wheel and touches go to Input's
// inject calls (applied at the next frame start, as in headless runs); a size change of the window
// becomes the Screen size; losing focus lets go of every key.
#include <cstdint>
#include <map>

union SDL_Event;

namespace engine::platform {

class Window;

class SdlInput {
public:
    explicit SdlInput(Window& window) : window_(window) {}

    // Every queued event; false once the person asked to close the window.
    bool PumpEvents();
    // One event; false for a quit.
    bool Handle(const SDL_Event& event);
    // Brings Screen to the drawable size (also done on every size change).
    void SyncScreenSize();
    int resizes() const { return resizes_; }

private:
    int FingerIndex(std::int64_t finger, bool release);
    Window& window_;
    std::map<std::int64_t, int> fingers_;
    int resizes_ = 0;
};

}  // namespace engine::platform
