#pragma once

namespace mx {

// The content code's part of the game's start-up, run once before the first scene: its step of the
// service start-up order (the game dictionary), the scene loader's place in the service container
// for the start-game order and the splash, and stand-ins for the bundle catalogue and the loading
// tips until their holders register themselves. Scenes are registered per engine run with
// ContentScenes::Register.
class ContentInstall {
public:
    ContentInstall() = delete;
    static void Install();
};

}  // namespace mx
