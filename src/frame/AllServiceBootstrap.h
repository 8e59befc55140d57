#pragma once

#include "engine/core/MonoBehaviour.h"
#include "src/frame/ServiceOrder.h"

namespace mx {

// Fills the first group of the service container when it wakes, in this fixed order. The frame fills
// the steps it owns; every other subsystem fills its own step with one Provide call in its install
// code. A later Provide for a step replaces the earlier registration (stand-ins give way that way).
class AllServiceBootstrap : public engine::MonoBehaviour {
public:
    enum class Step {
        AvatarService,             // social: avatars (SocialInstall's stand-in until then)
        FlagsService,              // frame
        SteproutineRunnerService,  // frame
        ProfileService,            // account: synced preferences
        CloudMessagesService,      // account: push messaging
        AudioService,              // presentation: audio (PresentationInstall's stand-in until then)
        DebugService,              // frame: debug log service
    };
    static constexpr std::size_t kStepCount = 7;

    static void Provide(Step step, ServiceRegistration registration);
    static bool IsProvided(Step step);
    // Runs the steps in order (what Awake does).
    static void RegisterAll();

    void Awake() override;
};

}  // namespace mx
