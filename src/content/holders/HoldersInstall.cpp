#include "src/content/holders/HoldersInstall.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "src/content/ContentScenes.h"
#include "src/content/Loader.h"
#include "src/content/holders/BundleGroupDownloadHandler.h"
#include "src/content/holders/ClearAssetBundlesCache.h"
#include "src/content/holders/HoldersServiceLink.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/LoadedContentJson.h"
#include "src/content/holders/LoadedLevelsJson.h"
#include "src/content/holders/LoadedMainJson.h"
#include "src/content/holders/LoadedTextJson.h"
#include "src/frame/AllServices.h"
#include "src/frame/order/OrderActions.h"
#include "src/frame/order/standin/StandinMenuContentUpdate.h"

namespace mx {
namespace {

// The menu's start-game order waits on the real main-group handler.
void LinkMainGroupHandler(engine::Scene scene) {
    OrderActions* actions = nullptr;
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        if ((actions = root->GetComponentInChildren<OrderActions>(true)) != nullptr) break;
    }
    if (actions == nullptr) return;
    if (dynamic_cast<BundleGroupDownloadHandler*>(actions->_updateMainBundleHandler.Get()) != nullptr) return;
    engine::GameObject* host = actions->gameObject();
    if (auto* standin = host->GetComponent<standin::StandinMenuContentUpdate>()) {
        // The download queue enters the order's first states itself now.
        engine::Object::DestroyImmediate(standin);
    }
    auto* handler = host->AddComponent<BundleGroupDownloadHandler>();
    handler->SetLoadGroups(HoldersInstall::MainGroups());
    actions->_updateMainBundleHandler = handler;
}

}  // namespace

const std::vector<std::string>& HoldersInstall::MainGroups() {
    static const std::vector<std::string> groups = {"main1", "main2", "main3"};
    return groups;
}

void HoldersInstall::Install() {
    auto link = std::make_shared<HoldersServiceLink>();
    AllServices& container = AllServices::Container();
    container.RegisterSingle<IBundleCatalogue>(std::shared_ptr<IBundleCatalogue>(link));
    container.RegisterSingle<ILoadingTipsSource>(std::shared_ptr<ILoadingTipsSource>(link));
    ContentScenes::AddToScene(Loader::SplashScene, [](engine::Scene) { EnsureHolders(); });
    ContentScenes::AddToScene(Loader::MenuScene, LinkMainGroupHandler);
}

void HoldersInstall::EnsureHolders() {
    if (engine::Runtime::Current() == nullptr) return;
    LoadedMainJson::Instance();
    LoadedContentJson::Instance();
    LoadedBundlesJson::Instance();
    LoadedLevelsJson::Instance();
    LoadedTextJson::Instance();
    ClearAssetBundlesCache::Instance();
}

}  // namespace mx
