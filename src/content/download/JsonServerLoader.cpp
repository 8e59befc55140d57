/*
 * Loads one named JSON file, from stored copies or by download, and announces the parsed record on
 * the event bus. A download goes from DownloadMethod through an optional delay to StartTransfer,
 * which subscribes to the done event and gives AssetDownloadManager the path and a check of the
 * bytes. OnDownloadDone picks out this file's event and either reports the error or calls
 * LoadDownloaded. Parsing is left to the strategy.
 */
#include "src/content/download/JsonServerLoader.h"

#include <span>
#include <string_view>
#include <utility>

#include "engine/core/Debug.h"
#include "src/content/PathKeys.h"
#include "src/content/download/AssetDownloadManager.h"
#include "src/content/download/CDNService.h"
#include "src/content/download/LoadersQueue.h"
#include "src/frame/BusEvents.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"

namespace mx::ServerLoaders {

std::shared_ptr<JsonServerLoader> JsonServerLoader::Create(std::string name, std::string group,
                                                           std::shared_ptr<JsonLoaderStrategy> strategy,
                                                           bool autoDownload, float delayDownload) {
    auto loader = std::make_shared<JsonServerLoader>(Key{}, std::move(name), std::move(group), std::move(strategy),
                                                     delayDownload);
    // Joining the menu list starts nothing by itself: the queue adds these loaders in
    // MenuSceneLoad. Without a queue instance the loader is still returned, only not listed.
    if (autoDownload) {
        if (LoadersQueue* queue = LoadersQueue::Instance()) queue->AddLoadedFromMenu(loader);
    }
    return loader;
}

JsonServerLoader::JsonServerLoader(Key, std::string name, std::string group,
                                   std::shared_ptr<JsonLoaderStrategy> strategy, float delayDownload)
    : ServerLoader(std::move(name), std::move(group)),
      _loadStrategy(std::move(strategy)),
      _delayDownload(delayDownload) {}

std::string JsonServerLoader::ShortResourcePath() const {
    return std::string(PathKeys::Folders::Json) + "/" + _loaderName;
}

std::string JsonServerLoader::ExtResourcePath() const {
    return PathKeys::GetJsonResourcePath(_loaderName);
}

std::optional<std::string> JsonServerLoader::fullPath() const {
    return PathKeys::GetFullPath(ExtResourcePath(), PathType::persistent);
}

void JsonServerLoader::LoadLocal() {
    if (!_loadStrategy) return;
    auto record = _loadStrategy->LoadLocal(_loaderName, ShortResourcePath());
    if (record) EventManager::Instance().Invoke(LoadLocalSuccess(record.get()));
}

void JsonServerLoader::LoadServer() {
    // Holds the loader for the whole call, since a listener may drop the last outside reference to
    // it.
    const auto self = weak_from_this().lock();
    const auto path = fullPath();
    std::unique_ptr<IServerLoadable> record =
        _loadStrategy && path ? _loadStrategy->LoadServer(*path, ShortResourcePath()) : nullptr;
    // A local read must not end a running download in the queue's eyes (a failed read would have it
    // retried while its transfer still runs).
    if (!IsDownloading()) {
        if (record) {
            DownloadSuccessInvoke();
        } else {
            DownloadErrorInvoke();
        }
    }
    // Raised with null too, so listeners must test the pointer. The record is destroyed when this
    // method returns, so a listener that wants to keep the data has to copy it.
    EventManager::Instance().Invoke(LoadServerSuccess(record.get()));
}

void JsonServerLoader::LoadDownloaded() {
    const auto self = weak_from_this().lock();
    const auto path = fullPath();
    std::unique_ptr<IServerLoadable> record = _loadStrategy && path ? _loadStrategy->LoadDownloaded(*path) : nullptr;
    if (!record) {
        engine::Debug::LogError("Downloaded " + _loaderName + " does not read; the stored copy is kept");
        DownloadErrorInvoke();
        return;
    }
    DownloadSuccessInvoke();
    EventManager::Instance().Invoke(LoadServerSuccess(record.get()));
}

void JsonServerLoader::DownloadMethod() {
    std::weak_ptr<ServerLoader> weak = weak_from_this();
    // The token held at this moment identifies this start. If the member points to another token
    // when the delay ends, a later start has taken over and begin does nothing.
    const std::shared_ptr<VantraCancelationToken> started = CdnCancelationToken;
    auto begin = [weak, started] {
        auto self = std::static_pointer_cast<JsonServerLoader>(weak.lock());
        // Cancelled or restarted while waiting: this start is over.
        if (!self || !self->IsDownloading() || self->CdnCancelationToken != started || started->IsCanceled()) return;
        self->StartTransfer();
    };
    LoadersQueue* queue = LoadersQueue::Instance();
    if (queue == nullptr) {
        begin();
        return;
    }
    queue->DelayDownload(_delayDownload, std::move(begin));
}

void JsonServerLoader::StartTransfer() {
    // Subscribe before asking for the transfer, so that a done event raised during the request
    // itself is not missed.
    ListenForDownloadDone();
    AssetDownloadManager* manager = DownloadManager();
    if (manager == nullptr) return;
    // The check captures the strategy and not the loader, so it stays valid even if the loader is
    // destroyed during the transfer.
    std::shared_ptr<JsonLoaderStrategy> strategy = _loadStrategy;
    auto check = [strategy](std::span<const std::uint8_t> bytes) {
        return strategy != nullptr &&
               strategy->Accepts(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    };
    if (_loaderName == CDNService::ManifestLoaderName) {
        manager->DownloadManifest(ExtResourcePath(), ProgressSink(), CdnCancelationToken, std::move(check));
    } else {
        manager->Download(ExtResourcePath(), ProgressSink(), CancellationTokenSource, DataStorage::Dropbox,
                          std::move(check));
    }
}

void JsonServerLoader::OnDownloadDone(const DownloadDone& event) {
    // The event carries the store path, such as "/json/mx_texts.json"; events for other files are
    // ignored.
    if (event.FileName != ExtResourcePath()) return;
    const auto self = weak_from_this().lock();
    // Unsubscribe before reporting, because the report may lead to a new start that subscribes
    // again.
    StopListening();
    if (event.IsError) {
        DownloadErrorInvoke();
    } else {
        LoadDownloaded();
    }
}

}  // namespace mx::ServerLoaders
