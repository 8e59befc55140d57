/*
 * Keeps one shared list of service steps, which Provide fills, and runs it in order when the
 * component wakes.
 */
#include "src/frame/AllServiceBootstrap.h"

namespace mx {

namespace {

using Order = ServiceOrder<AllServiceBootstrap::Step, AllServiceBootstrap::kStepCount>;

// A local static, built on first use, so steps can be provided before a component exists. The
// names follow the order of Step.
Order& TheOrder() {
    static Order order({"AvatarService", "FlagsService", "SteproutineRunnerService", "ProfileService",
                        "CloudMessagesService", "AudioService", "DebugService"});
    return order;
}

}  // namespace

void AllServiceBootstrap::Provide(Step step, ServiceRegistration registration) {
    TheOrder().Provide(step, std::move(registration));
}

bool AllServiceBootstrap::IsProvided(Step step) {
    return TheOrder().IsProvided(step);
}

void AllServiceBootstrap::ClearSteps() {
    TheOrder().Clear();
}

void AllServiceBootstrap::RegisterAll() {
    TheOrder().Run("AllServiceBootstrap");
}

void AllServiceBootstrap::Awake() {
    RegisterAll();
}

}  // namespace mx
