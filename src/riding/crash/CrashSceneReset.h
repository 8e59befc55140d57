#pragma once
// Forgets the stored crash position whenever a scene loads, for as long as the running engine lives:
// a ride in a new scene (a tutorial after a race) never respawns at a crash of the one before.
// Installed with the rider templates.
#include "engine/core/EngineSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace mx {

class CrashSceneReset : public engine::EngineSystem {
public:
    CrashSceneReset();
    ~CrashSceneReset() override;
    // Makes sure the running engine has one; nothing without a running engine.
    static void Install();

private:
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
};

}  // namespace mx
