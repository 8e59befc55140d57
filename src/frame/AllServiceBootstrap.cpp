#include "src/frame/AllServiceBootstrap.h"

#include "src/frame/FlagsService.h"
#include "src/frame/SteproutineRunnerService.h"

namespace mx {

namespace {

using Order = ServiceOrder<AllServiceBootstrap::Step, AllServiceBootstrap::kStepCount>;

Order& TheOrder() {
    static Order order = [] {
        Order o({"AvatarService", "FlagsService", "SteproutineRunnerService", "ProfileService", "CloudMessagesService",
                 "AudioService", "DebugService"});
        using S = AllServiceBootstrap::Step;
        o.Provide(S::FlagsService, Registrations::SingletonInstance<FlagsService>());
        o.Provide(S::SteproutineRunnerService, Registrations::SingletonInstance<SteproutineRunnerService>());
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
