#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// The splash scene's one job: once the local bundle catalogue has been read, wait 1 s and load the menu
// scene directly, unless the server is shut down or the app must be updated (those checks show their
// own popups; the splash then simply stays). The catalogue holder (IBundleCatalogue), the
// start-up checks (IStartupChecks) and the scene loader (IMenuSceneLoader) come from the service
// container. Main thread only.
class SplashController : public engine::MonoBehaviour {
public:
    SplashController();
    SplashController(const SplashController&) = default;

    static constexpr float kLoadDelaySeconds = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    void InvokedLoad();
    void LoadMainMenu();
};

}  // namespace mx
