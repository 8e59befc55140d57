/*
 * Registers the tuning holder with the version list and creates the object that carries the
 * start-up checks. The two steps share no state here.
 */
#include "src/content/tuning/TuningInstall.h"

#include "engine/core/GameObject.h"
#include "src/content/holders/LoadedMainJson.h"
#include "src/content/tuning/LoadedParameters.h"
#include "src/content/tuning/AppVersion.h"
#include "src/content/tuning/BetaVersion.h"
#include "src/content/tuning/CheckSettings.h"
#include "src/content/tuning/Maintenancece.h"

namespace mx {

void TuningInstall::ProvideHolder() {
    // A function is handed over, not the holder, so Instance() runs when that function is called.
    LoadedMainJson::ProvideHolder(LoadedMainJson::Holder::Parameters,
                                  []() -> ILoadedJson* { return LoadedParameters::Instance(); });
}

void TuningInstall::AddStartupChecks() {
    engine::GameObject* host = engine::GameObject::Create("StartupChecks");
    // Without a host object no check is added.
    if (host == nullptr) return;
    host->AddComponent<CheckSettings>();
    host->AddComponent<Maintenancece>();
    host->AddComponent<AppVersion>();
    host->AddComponent<BetaVersion>();
}

}  // namespace mx
