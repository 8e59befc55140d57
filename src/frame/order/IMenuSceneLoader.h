#pragma once

namespace mx {

// What the start-game order, the splash and the profile manager ask of the scene loader. The scene
// loader registers itself in the service container under this type; until it does, the stand-in of
// OrderInstall holds the place.
class IMenuSceneLoader {
public:
    virtual ~IMenuSceneLoader() = default;

    // The main menu scene.
    static constexpr const char* kMainMenuScene = "_MenuScene_fixShirtPant";

    // The first tutorial has been played (or is switched off by the debug configuration).
    virtual bool IsFirstTutorialsCompleted() const = 0;
    // The yes of the tutorial offer: runs the next tutorial.
    virtual void CheckNeedTutorials() = 0;
    // Loads the menu scene in single mode at once, not through the loading scene.
    virtual void LoadMainMenuSceneDirectlySync() = 0;
};

}  // namespace mx
