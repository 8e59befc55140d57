#include "src/frame/AllServiceBootstrap.h"

#include "src/frame/FlagsService.h"
#include "src/frame/SteproutineRunnerService.h"
#include "src/frame/standin/AudioService.h"
#include "src/frame/standin/AvatarService.h"

namespace mx {

namespace {

using Order = ServiceOrder<AllServiceBootstrap::Step, AllServiceBootstrap::kStepCount>;

Order& TheOrder() {
    static Order order = [] {
        Order o({"AvatarService", "FlagsService", "SteproutineRunnerService", "ProfileService", "CloudMessagesService",
                 "AudioService", "DebugService"});
        using S = AllServiceBootstrap::Step;
        o.Provide(S::AvatarService, Registrations::SingletonInstance<standin::AvatarService>());
        o.Provide(S::FlagsService, Registrations::SingletonInstance<FlagsService>());
        o.Provide(S::SteproutineRunnerService, Registrations::SingletonInstance<SteproutineRunnerService>());
        o.Provide(S::AudioService, Registrations::NewObject<standin::AudioService>());
        return o;
    }();
    return order;
}

}  // namespace

void AllServiceBootstrap::Provide(Step step, ServiceRegistration registration) {
    TheOrder().Provide(step, std::move(registration));
}

bool AllServiceBootstrap::IsProvided(Step step) {
    return TheOrder().IsProvided(step);
}

void AllServiceBootstrap::RegisterAll() {
    TheOrder().Run("AllServiceBootstrap");
}

void AllServiceBootstrap::Awake() {
    RegisterAll();
}

}  // namespace mx
