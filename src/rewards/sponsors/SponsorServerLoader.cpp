/*
 * Fetches a sponsor logo by turning the shared DownloadTextureDone event into this loader's own
 * success or error call. DownloadMethod subscribes before it asks for the download, so an early
 * answer is not missed. The handler picks out its file by path, unsubscribes and then reports, and
 * the destructor removes a subscription that is still held.
 */
#include "src/rewards/sponsors/SponsorServerLoader.h"

#include <utility>

#include "src/content/PathKeys.h"
#include "src/content/download/AssetDownloadManager.h"
#include "src/frame/ContentEvents.h"

namespace mx {

SponsorServerLoader::SponsorServerLoader(std::string loaderName, std::string loadGroup, bool)
    : ServerLoader(std::move(loaderName), std::move(loadGroup)) {}

SponsorServerLoader::~SponsorServerLoader() {
    if (_listener) EventManager::Instance().RemoveListener<DownloadTextureDone>(_listener);
}

std::string SponsorServerLoader::StorePath() const {
    return PathKeys::GetSponsorsResourcePath(LoaderName());
}

void SponsorServerLoader::DownloadMethod() {
    if (!_listener) {
        // The lambda holds a weak pointer, so the subscription does not keep the loader alive and
        // an event that comes after its end does nothing.
        std::weak_ptr<ServerLoader> weak = weak_from_this();
        _listener = EventManager::Instance().AddListener<DownloadTextureDone>(
            EventManager::EventDelegate<DownloadTextureDone>::Lambda([weak](const DownloadTextureDone& e) {
                if (auto self = std::static_pointer_cast<SponsorServerLoader>(weak.lock()))
                    self->OnDownloadTextureDone(e);
            }));
    }
    AssetDownloadManager* downloads = AssetDownloadManager::Instance();
    if (downloads == nullptr) {
        DownloadErrorInvoke();
        return;
    }
    downloads->DownloadTexture(StorePath(), ProgressSink(), CancellationTokenSource, DataStorage::Dropbox);
}

void SponsorServerLoader::OnDownloadTextureDone(const DownloadTextureDone& e) {
    // The event may be about another texture; such a one leaves the subscription in place.
    if (e.FileName != StorePath()) return;
    EventManager::Instance().RemoveListener<DownloadTextureDone>(_listener);
    _listener = {};
    if (!e.Texture) {
        DownloadErrorInvoke();
        return;
    }
    Texture = e.Texture;
    DownloadSuccessInvoke();
}

}  // namespace mx
