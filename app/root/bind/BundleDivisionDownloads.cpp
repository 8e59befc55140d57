/*
 * Answers a division's download questions from the bundle catalogue and steers the loaders' queue.
 * Both are looked up on each call and may not exist yet, so each method that uses them has its own
 * fallback.
 */
#include "app/root/bind/BundleDivisionDownloads.h"

#include "engine/core/Debug.h"
#include "src/content/download/LoadersQueue.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/UIDownloadDivision.h"

namespace mx::root {

// Without a catalogue the result is empty, which DownloadGroups then accepts as nothing to do.
std::vector<std::string> BundleDivisionDownloads::GetGroups(const std::vector<std::string>& bundleNames) {
    const LoadedBundlesJson* catalogue = LoadedBundlesJson::Registered();
    return catalogue != nullptr ? catalogue->GetGroups(bundleNames) : std::vector<std::string>{};
}

void BundleDivisionDownloads::DownloadGroups(const std::vector<std::string>& loadGroups) {
    // Checked before the catalogue, so an empty request logs no warning.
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

std::vector<std::string> BundleDivisionDownloads::GetNotUpdatedBundles(const std::vector<std::string>& bundleNames) {
    // The fallback is the opposite of GetGroups': asked for two bundles with no catalogue, this
    // returns both.
    const LoadedBundlesJson* catalogue = LoadedBundlesJson::Registered();
    // Without a catalogue nothing is known to be current.
    return catalogue != nullptr ? catalogue->GetNotUpdatedBundles(bundleNames) : bundleNames;
}

long long BundleDivisionDownloads::GetDownloadSize(const std::vector<std::string>& bundleNames) {
    return UIDownloadDivision::ManifestBytes(bundleNames);
}

void BundleDivisionDownloads::ResumeQueue() {
    LoadersQueue* queue = LoadersQueue::Instance();
    // Resume is called only on a paused queue; a running one is left untouched.
    if (queue != nullptr && queue->IsPause) queue->Resume();
}

}  // namespace mx::root
