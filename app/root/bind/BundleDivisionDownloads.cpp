#include "app/root/bind/BundleDivisionDownloads.h"

#include "engine/core/Debug.h"
#include "src/content/download/LoadersQueue.h"
#include "src/content/holders/LoadedBundlesJson.h"

namespace mx::root {

std::vector<std::string> BundleDivisionDownloads::GetGroups(const std::vector<std::string>& bundleNames) {
    const LoadedBundlesJson* catalogue = LoadedBundlesJson::Registered();
    return catalogue != nullptr ? catalogue->GetGroups(bundleNames) : std::vector<std::string>{};
}

void BundleDivisionDownloads::DownloadGroups(const std::vector<std::string>& loadGroups) {
    if (loadGroups.empty()) return;
    LoadedBundlesJson* catalogue = LoadedBundlesJson::Registered();
    if (catalogue == nullptr) {
        engine::Debug::LogWarning("No bundle catalogue yet; the division's bundles are not queued");
        return;
    }
    catalogue->DownloadGroups(loadGroups);
}

void BundleDivisionDownloads::KillDropAsync() {
    if (LoadersQueue* queue = LoadersQueue::Instance()) queue->KillDropAsync();
}

}  // namespace mx::root
