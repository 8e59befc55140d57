#pragma once
// What the main job shows: nothing (headless, the default), a window a person plays in, or one frame
// rendered into a PNG file at a time on the virtual clock. The run's loop asks it for each frame.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Runtime;
}
namespace engine::platform {
class GlRenderer;
class RealtimeLoop;
class SdlInput;
class Window;
}  // namespace engine::platform

namespace mx::app {

class GameView {
public:
    enum class Mode { Headless, Window, Screenshot };

    // Headless needs nothing; the others open a window (hidden for a screenshot) and fail with the
    // reason when there is no display.
    static std::unique_ptr<GameView> Open(Mode mode, std::string* why);
    static std::unique_ptr<GameView> Screenshot(const std::filesystem::path& file, float atSeconds, std::string* why);
    ~GameView();

    Mode mode() const { return mode_; }
    // A person plays: frames follow the real clock and the run lasts until the window closes.
    bool interactive() const { return mode_ == Mode::Window; }
    // One frame of the run; false when the run should end (window closed, screenshot taken).
    bool Frame(engine::Runtime& runtime);
    // The screenshot was written.
    bool captured() const { return captured_; }

private:
    GameView() = default;
    bool Capture();
    Mode mode_ = Mode::Headless;
    std::unique_ptr<engine::platform::Window> window_;
    std::unique_ptr<engine::platform::GlRenderer> renderer_;
    std::unique_ptr<engine::platform::SdlInput> input_;
    std::unique_ptr<engine::platform::RealtimeLoop> loop_;
    std::filesystem::path file_;
    float at_ = 0.0f;
    bool captured_ = false;
    double last_ = 0.0;
};

}  // namespace mx::app
