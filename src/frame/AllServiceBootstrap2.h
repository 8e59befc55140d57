#pragma once

#include "engine/core/MonoBehaviour.h"
#include "src/frame/ServiceOrder.h"

namespace mx {

// Fills the second group of the service container at start, in this fixed order; the composition
// root provides every step before the first scene loads.
class AllServiceBootstrap2 : public engine::MonoBehaviour {
public:
    enum class Step {
        GameDictionaryManager,  // content: game dictionary
        PopupController,        // frame: popup manager
        ProfileManager,         // account: register it also as IProfilePrefsSync for the next step
        PrefsUpdaterService,    // frame: built with the profile manager read back from the container
    };
    static constexpr std::size_t kStepCount = 4;

    static void Provide(Step step, ServiceRegistration registration);
    static bool IsProvided(Step step);
    // Empties every step (the end of a run, tests).
    static void ClearSteps();
    static void RegisterAll();

    void Start() override;
};

}  // namespace mx
