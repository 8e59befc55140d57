#pragma once
// The one composition root of the game: it creates every service once and registers it once, in the
// order of the subsystems, provides the two bootstraps' steps and builds the scenes from each
// subsystem's view builders. mx_game, ride mode, the benchmarks and the composition tests use it; no
// other code writes to the service container.
//
//   mx::root::GameRoot::Compose(substitutes);   // before the first scene, with the engine running
//   mx::root::GameRoot::RegisterScenes();        // "FirstScene" and the content scenes
//   engine::SceneManager::LoadSceneAsync(mx::root::GameRoot::FirstScene);
//   ...
//   mx::root::GameRoot::Release();               // before the engine goes
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/root/Substitutes.h"
#include "engine/core/RuntimeSettings.h"

namespace mx {
class ITuningSource;
}

namespace mx::root {

class GameRoot {
public:
    GameRoot() = delete;

    static constexpr const char* FirstScene = "FirstScene";

    // A stand-in registered for a subsystem (or part of one) that is not built yet.
    struct StandIn {
        Subsystem subsystem;
        std::string service;
    };

    // The engine settings with the substitutes' folders.
    static engine::RuntimeSettings EngineSettings(const Substitutes& substitutes, engine::RuntimeSettings base = {});

    // Registers every service and bootstrap step, the component types and popup templates, and logs the
    // stand-ins in use. Once per run (a second call is a wiring error until Release).
    static void Compose(Substitutes substitutes = {});
    // Only the named subsystems (tests of a few subsystems compose just those; the rest they fake).
    static void ComposeSubsystems(std::set<Subsystem> subsystems, Substitutes substitutes = {});
    // Registers the first scene and the content scenes with the running engine.
    static void RegisterScenes();
    // The stand-ins of the composed game, in registration order.
    static const std::vector<StandIn>& StandInsInUse();
    // The tuning every rider spawn reads, made by Compose: the tuning holder's values (the downloaded
    // file, else the shipped one). Brings the holder up when none exists yet; needs a running engine.
    static std::shared_ptr<const ITuningSource> RidingTuning();
    // Forgets every service, bootstrap step and the substitutes, while the engine still exists.
    static void Release();

    static const char* SubsystemName(Subsystem subsystem);
};

}  // namespace mx::root
