/*
 * Turns the callbacks of the file store client and the CDN client into bus events, so a listener
 * needs only the store path to recognise its download. The path is captured by value in the
 * callbacks and comes back unchanged in the events. A request for another storage, or a CDN
 * request while there is no CDNService, returns before anything starts and raises no event.
 */
#include "src/content/download/AssetDownloadManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/content/download/CDNService.h"
#include "src/frame/BusEvents.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/Singleton.h"

namespace mx {
namespace {

// Shared by the file store, CDN and manifest downloads, so that all three announce an arrival with
// the same two events in the same order.
void RaiseArrived(const std::string& storePath) {
    EventManager::Instance().Invoke(DownloadSuccess(storePath));
    EventManager::Instance().Invoke(DownloadDone(storePath, false));
}

void RaiseFailed(const std::string& storePath) {
    EventManager::Instance().Invoke(DownloadDone(storePath, true));
}

}  // namespace

// The cancellation source is left out of the initialiser list on purpose: its default initialiser
// then makes a fresh one, where copying the pointer would let one component cancel the other's
// transfers.
AssetDownloadManager::AssetDownloadManager(const AssetDownloadManager& other) : engine::MonoBehaviour(other) {}

AssetDownloadManager* AssetDownloadManager::Instance() {
    if (AssetDownloadManager* held = _instance.Get()) return held;
    if (auto* found = engine::Object::FindObjectOfType<AssetDownloadManager>()) {
        _instance = found;
        return found;
    }
    engine::GameObject* host = engine::GameObject::Create("AssetDownloadManager");
    if (host == nullptr) return nullptr;
    auto* created = host->AddComponent<AssetDownloadManager>();
    // AddComponent may already have run Awake, which registers the instance. The assignment covers
    // only the case where nothing is registered yet, and the return gives whichever one is held.
    if (_instance.Get() == nullptr) _instance = created;
    return _instance.Get();
}

void AssetDownloadManager::Awake() {
    Singleton<>::AwakeUndestroyableOrDestroyComponent(_instance, this);
}

void AssetDownloadManager::Download(const std::string& storePath, ProgressCallback progress,
                                    std::shared_ptr<CancellationTokenSource> cancellationTokenSource,
                                    DataStorage storage, ContentCheck check) {
    // Requests without a source share the component's own, so cancelling that one reaches all of
    // them. The pointer is also dereferenced for its token below and must not be null.
    if (!cancellationTokenSource) cancellationTokenSource = _cancellationTokenSource;
    if (storage != DataStorage::Dropbox) return;
    // The callbacks capture the path and not `this`, so raising the events does not depend on this
    // component still being alive when the transfer ends.
    FileStoreClient::Main().GetFileAsLocallyCachedPath(
        storePath, std::move(progress), [storePath](const std::string&) { RaiseArrived(storePath); },
        [storePath](const FileStoreError&) { RaiseFailed(storePath); }, FileStoreClient::Options{},
        cancellationTokenSource->Token(), std::move(check));
}

void AssetDownloadManager::DownloadTexture(const std::string& storePath, ProgressCallback progress,
                                           std::shared_ptr<CancellationTokenSource> cancellationTokenSource,
                                           DataStorage storage) {
    if (!cancellationTokenSource) cancellationTokenSource = _cancellationTokenSource;
    if (storage != DataStorage::Dropbox) return;
    FileStoreClient::Main().GetTexture(
        storePath, std::move(progress),
        [storePath](std::shared_ptr<engine::Texture2D> texture) {
            EventManager::Instance().Invoke(DownloadTextureDone(storePath, std::move(texture)));
        },
        [storePath](const FileStoreError&) {
            // A null texture is how a listener tells a failed image from one that arrived.
            EventManager::Instance().Invoke(DownloadTextureDone(storePath, nullptr));
        },
        FileStoreClient::Options{}, cancellationTokenSource->Token());
}

void AssetDownloadManager::DownloadCDN(const std::string& storePath, ProgressCallback progress,
                                       std::shared_ptr<VantraCancelationToken> token) {
    CDNService* cdn = CDNService::Instance();
    if (cdn == nullptr) return;
    cdn->Download(
        storePath, std::move(progress), [storePath] { RaiseArrived(storePath); },
        [storePath](const std::string&) { RaiseFailed(storePath); }, std::move(token));
}

void AssetDownloadManager::DownloadManifest(const std::string& storePath, ProgressCallback progress,
                                            std::shared_ptr<VantraCancelationToken> token, ContentCheck check) {
    CDNService* cdn = CDNService::Instance();
    if (cdn == nullptr) return;
    // The store path is not passed on: the CDN client works out the manifest's address and target
    // itself, and the path here only labels the events.
    cdn->DownloadManifest(
        std::move(progress), [storePath] { RaiseArrived(storePath); },
        [storePath](const std::string&) { RaiseFailed(storePath); }, std::move(token), std::move(check));
}

}  // namespace mx
