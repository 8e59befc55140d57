#include "src/content/tuning/TuningInstall.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "src/content/ContentScenes.h"
#include "src/content/Loader.h"
#include "src/content/holders/LoadedMainJson.h"
#include "src/content/tuning/AppVersion.h"
#include "src/content/tuning/BetaVersion.h"
#include "src/content/tuning/CheckSettings.h"
#include "src/content/tuning/IStartupPopups.h"
#include "src/content/tuning/LoadedParameters.h"
#include "src/content/tuning/LoadedParametersEconomyTuning.h"
#include "src/content/tuning/LoadedParametersTuningSource.h"
#include "src/content/tuning/Maintenancece.h"
#include "src/content/tuning/StartupChecks.h"
#include "src/content/tuning/StartupPopups.h"
#include "src/frame/AllServices.h"
#include "src/frame/order/IStartupChecks.h"

namespace mx {

void TuningInstall::ProvideHolder() {
    LoadedMainJson::ProvideHolder(LoadedMainJson::Holder::Parameters,
                                  []() -> ILoadedJson* { return LoadedParameters::Instance(); });
}

void TuningInstall::AddStartupChecks() {
    engine::GameObject* host = engine::GameObject::Create("StartupChecks");
    if (host == nullptr) return;
    host->AddComponent<CheckSettings>();
    host->AddComponent<Maintenancece>();
    host->AddComponent<AppVersion>();
    host->AddComponent<BetaVersion>();
}

void TuningInstall::Install() {
    ProvideHolder();
    // The game-service address arrives during the first scene, before the splash wakes its checks.
    Maintenancece::Listen();
    AllServices& container = AllServices::Container();
    // These replace the stand-ins whichever install ran first.
    container.RegisterSingle<IStartupChecks>(std::shared_ptr<IStartupChecks>(std::make_shared<StartupChecks>()));
    // The level code hands this to the riding core when it spawns a rider.
    container.RegisterSingle<ITuningSource>(
        std::shared_ptr<ITuningSource>(std::make_shared<LoadedParametersTuningSource>()));
    container.RegisterSingle<IEconomyTuning>(
        std::shared_ptr<IEconomyTuning>(std::make_shared<LoadedParametersEconomyTuning>()));
    container.RegisterSingle<IStartupPopups>(std::shared_ptr<IStartupPopups>(std::make_shared<StartupPopups>()));
    ContentScenes::AddToScene(Loader::SplashScene, [](engine::Scene) {
        LoadedParameters::Instance();  // reads the local tuning file before anything asks for a value
        AddStartupChecks();
    });
}

}  // namespace mx
