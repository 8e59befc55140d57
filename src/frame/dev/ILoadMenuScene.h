#pragma once

namespace mx {

// Loads the menu scene through the loading scene (the scene loader; the root binds it).
class ILoadMenuScene {
public:
    virtual ~ILoadMenuScene() = default;
    virtual void LoadMainMenuScene() = 0;
};

}  // namespace mx
