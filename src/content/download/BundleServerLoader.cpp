/*
 * Starts a bundle download through AssetDownloadManager and waits for its outcome on the event bus
 * instead of through a callback. The same resource path is used to request the bundle, to
 * recognise its DownloadDone and to look up its size, so the three must stay in step.
 */
#include "src/content/download/BundleServerLoader.h"

#include <utility>

#include "src/content/DebugConfigs.h"
#include "src/content/PathKeys.h"
#include "src/content/download/AssetDownloadManager.h"
#include "src/content/download/CDNService.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"

namespace mx::ServerLoaders {
namespace {

bool IsCDN() {
    const DebugConfigs* configs = DebugConfigs::Instance();
    return configs != nullptr && configs->IsCDN();
}

}  // namespace

BundleServerLoader::BundleServerLoader(std::string version, std::string name, std::string group,
                                       std::function<bool()> checkRelevantFunc, bool)
    : ServerLoader(std::move(name), std::move(group)),
      CheckRelevantFunc(std::move(checkRelevantFunc)),
      _loaderVersion(std::move(version)) {}

std::string BundleServerLoader::ExtResourcePath() const {
    return PathKeys::GetBundlesResourcePath(_loaderName);
}

bool BundleServerLoader::CheckRelevant() {
    return CheckRelevantFunc ? CheckRelevantFunc() : true;
}

void BundleServerLoader::DownloadMethod() {
    // Listening starts before the request, so an outcome raised during the call is not missed.
    ListenForDownloadDone();
    AssetDownloadManager* manager = DownloadManager();
    if (manager == nullptr) return;
    if (IsCDN()) {
        manager->DownloadCDN(ExtResourcePath(), ProgressSink(), CdnCancelationToken);
    } else {
        manager->Download(ExtResourcePath(), ProgressSink(), CancellationTokenSource, DataStorage::Dropbox);
    }
}

void BundleServerLoader::OnDownloadDone(const DownloadDone& event) {
    // DownloadDone is raised for other files too; only the event with this loader's own path
    // counts.
    if (event.FileName != ExtResourcePath()) return;
    // Holds the loader alive to the end of the method, since the calls below may drop its last
    // other owner.
    const auto self = weak_from_this().lock();
    StopListening();
    if (event.IsError) {
        DownloadErrorInvoke();
    } else {
        DownloadSuccessInvoke();
    }
}

std::int64_t BundleServerLoader::GetSize() {
    if (!IsCDN()) return ServerLoader::GetSize();
    const CDNService* cdn = CDNService::Instance();
    if (cdn == nullptr) return 0;
    const std::string path = ExtResourcePath();
    // Manifest names are looked up without the leading slash: "/assetbundles/android/levels/a"
    // becomes "assetbundles/android/levels/a".
    return cdn->GetSize(!path.empty() && path.front() == '/' ? path.substr(1) : path);
}

}  // namespace mx::ServerLoaders
