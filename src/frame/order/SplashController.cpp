/*
 * Waits for the catalogue event, then loads the menu after a delay. OnEnable subscribes
 * InvokedLoad, which schedules LoadMainMenu by name, and the start-up checks are asked only when
 * the delay has run out.
 */
#include "src/frame/order/SplashController.h"

#include "engine/core/Debug.h"
#include "src/frame/AllServices.h"
#include "src/frame/order/IBundleCatalogue.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/order/IStartupChecks.h"

namespace mx {

SplashController::SplashController() {
    // Invoke and IsInvoking find the method by this string, so all three spellings must stay the
    // same.
    RegisterMethod("LoadMainMenu", &SplashController::LoadMainMenu);
}

void SplashController::OnEnable() {
    auto* catalogue = AllServices::Container().Single<IBundleCatalogue>();
    if (catalogue == nullptr) {
        engine::Debug::LogWarning("Splash: no bundle catalogue registered; the menu is not loaded from here");
        return;
    }
    catalogue->AddAllBundlesLoadedListener(engine::Delegate<void()>(this, &SplashController::InvokedLoad));
}

void SplashController::OnDisable() {
    if (auto* catalogue = AllServices::Container().Single<IBundleCatalogue>()) {
        // The delegate is built anew, so removal relies on it matching the added one by object and
        // method.
        catalogue->RemoveAllBundlesLoadedListener(engine::Delegate<void()>(this, &SplashController::InvokedLoad));
    }
}

// Catalogue events at 0 s and 0.4 s give one load at 1.0 s; the second does not restart the wait.
void SplashController::InvokedLoad() {
    // A second catalogue within the wait would otherwise load the menu twice.
    if (IsInvoking("LoadMainMenu")) return;
    Invoke("LoadMainMenu", kLoadDelaySeconds);
}

void SplashController::LoadMainMenu() {
    auto* checks = AllServices::Container().Single<IStartupChecks>();
    // Missing checks do not hold the menu back. When a check objects nothing is retried here:
    // another catalogue event must start a new wait.
    if (checks != nullptr && (checks->ShutDownServer() || !checks->isEqual())) {
        engine::Debug::Log("Splash: the start-up checks hold the menu back");
        return;
    }
    if (checks == nullptr) engine::Debug::LogWarning("Splash: no start-up checks registered; loading the menu");
    auto* loader = AllServices::Container().Single<IMenuSceneLoader>();
    if (loader == nullptr) {
        engine::Debug::LogError("Splash: no scene loader registered; the menu cannot be loaded");
        return;
    }
    loader->LoadMainMenuSceneDirectlySync();
}

}  // namespace mx
