/*
 * Keeps the second group's shared list of service steps, separate from the first group's, and runs
 * it when the component starts.
 */
#include "src/frame/AllServiceBootstrap2.h"

namespace mx {

namespace {

using Order = ServiceOrder<AllServiceBootstrap2::Step, AllServiceBootstrap2::kStepCount>;

// Built on first use, whichever static method comes first. The names follow the order of Step.
Order& TheOrder() {
    static Order order({"GameDictionaryManager", "PopupController", "ProfileManager", "PrefsUpdaterService"});
    return order;
}

}  // namespace

void AllServiceBootstrap2::Provide(Step step, ServiceRegistration registration) {
    TheOrder().Provide(step, std::move(registration));
}

bool AllServiceBootstrap2::IsProvided(Step step) {
    return TheOrder().IsProvided(step);
}

void AllServiceBootstrap2::ClearSteps() {
    TheOrder().Clear();
}

void AllServiceBootstrap2::RegisterAll() {
    TheOrder().Run("AllServiceBootstrap2");
}

void AllServiceBootstrap2::Start() {
    RegisterAll();
}

}  // namespace mx
