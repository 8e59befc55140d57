#include "src/frame/AllServiceBootstrap2.h"

#include <memory>

#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsUpdaterService.h"

namespace mx {

namespace {

using Order = ServiceOrder<AllServiceBootstrap2::Step, AllServiceBootstrap2::kStepCount>;

Order& TheOrder() {
    static Order order = [] {
        Order o({"GameDictionaryManager", "PopupController", "ProfileManager", "PrefsUpdaterService"});
        o.Provide(AllServiceBootstrap2::Step::PrefsUpdaterService, Registrations::NewObject<PrefsUpdaterService>([] {
                      return std::make_shared<PrefsUpdaterService>(
                          [] { return AllServices::Container().Single<IProfilePrefsSync>(); });
                  }));
        return o;
    }();
    return order;
}

}  // namespace

void AllServiceBootstrap2::Provide(Step step, ServiceRegistration registration) {
    TheOrder().Provide(step, std::move(registration));
}

bool AllServiceBootstrap2::IsProvided(Step step) {
    return TheOrder().IsProvided(step);
}

void AllServiceBootstrap2::RegisterAll() {
    TheOrder().Run("AllServiceBootstrap2");
}

void AllServiceBootstrap2::Start() {
    RegisterAll();
}

}  // namespace mx
