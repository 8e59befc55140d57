#pragma once

#include "engine/core/MonoBehaviour.h"
#include "src/frame/ServiceOrder.h"

namespace mx {

// Fills the first group of the service container when it wakes, in this fixed order. The composition
// root provides every step before the first scene loads.
class AllServiceBootstrap : public engine::MonoBehaviour {
public:
    enum class Step {
        AvatarService,             // social: avatars (a stand-in until then)
        FlagsService,              // frame
        SteproutineRunnerService,  // frame
        ProfileService,            // account: synced preferences
        CloudMessagesService,      // account: push messaging
        AudioService,              // presentation: audio (a stand-in until then)
        DebugService,              // frame: debug log service
    };
    static constexpr std::size_t kStepCount = 7;

    static void Provide(Step step, ServiceRegistration registration);
    static bool IsProvided(Step step);
    // Empties every step (the end of a run, tests).
    static void ClearSteps();
    // Runs the steps in order (what Awake does).
    static void RegisterAll();

    void Awake() override;
};

}  // namespace mx
