#include "src/content/holders/HoldersInstall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "src/content/holders/BundleGroupDownloadHandler.h"
#include "src/content/holders/ClearAssetBundlesCache.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/LoadedContentJson.h"
#include "src/content/holders/LoadedLevelsJson.h"
#include "src/content/holders/LoadedMainJson.h"
#include "src/content/holders/LoadedTextJson.h"

namespace mx {

const std::vector<std::string>& HoldersInstall::MainGroups() {
    static const std::vector<std::string> groups = {"main1", "main2", "main3"};
    return groups;
}

BundleGroupDownloadHandler* HoldersInstall::BuildMainGroupHandler(engine::GameObject& host) {
    auto* handler = host.AddComponent<BundleGroupDownloadHandler>();
    handler->SetLoadGroups(MainGroups());
    return handler;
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
