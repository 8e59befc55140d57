#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "src/frame/EventManager.h"
#include "src/content/download/CancellationTokenSource.h"
#include "src/content/download/TransferProgressReport.h"
#include "src/content/download/VantraCancelationToken.h"

namespace mx {
class AssetDownloadManager;
class DownloadDone;
}  // namespace mx

namespace mx::ServerLoaders {

// One item of the download queue: a name (a file name without path or extension, or a bundle name)
// and a load group. The queue starts it with Download; the item tells how it ended through
// DownloadSuccess or DownloadError and forwards the transports' progress through DownloadReported.
// Each start gets a new file-store cancellation source that cancels itself after 10 s without a new
// progress report (the inactivity time-out) and a new CDN cancel flag. Held by shared_ptr (the queue,
// the holder). Main thread only.
class ServerLoader : public std::enable_shared_from_this<ServerLoader> {
public:
    // The inactivity time-out of a file-store transfer, in milliseconds.
    static constexpr int _cancellationDelay = 10000;

    ServerLoader(std::string loaderName, std::string loadGroup);
    virtual ~ServerLoader();
    ServerLoader(const ServerLoader&) = delete;
    ServerLoader& operator=(const ServerLoader&) = delete;

    const std::string& LoaderName() const { return _loaderName; }
    const std::string& LoadGroup() const { return _loadGroup; }
    bool IsDownloading() const { return _isDownloading; }
    int DownloadTries() const { return _downloadTries; }
    AssetDownloadManager* DownloadManager() const;

    engine::Event<ServerLoader&> DownloadSuccess;
    engine::Event<ServerLoader&> DownloadError;
    engine::Event<const TransferProgressReport&> DownloadReported;

    // Progress of the last forwarded report; -1 at creation and at each start.
    float oldProgress = -1.0f;
    std::shared_ptr<mx::CancellationTokenSource> CancellationTokenSource;
    std::shared_ptr<VantraCancelationToken> CdnCancelationToken;

    // Starts a download (the queue calls it).
    void Download();
    // The transports' progress sink: drops a report that brings nothing new (speed 0 and the same
    // progress), otherwise pushes the inactivity time-out back and raises DownloadReported.
    void DownloadReportedInvoke(const TransferProgressReport& report);
    void DownloadSuccessInvoke();
    void DownloadErrorInvoke();
    void NewTry() { ++_downloadTries; }
    // Cancels both tokens and stops counting as downloading; raises nothing.
    void Cancel();
    // Cancels both tokens, then reports an error (ImmidiateCancelInvoke).
    void ImmidiateCancel();

    virtual bool CheckRelevant() { return true; }
    virtual void DownloadMethod() {}
    virtual void ImmidiateCancelInvoke() {}
    // Bytes to download; the base has no idea and answers a small random 6 to 8.
    virtual std::int64_t GetSize();

protected:
    // A progress callback for the transports that reaches this item while it lives.
    std::function<void(const TransferProgressReport&)> ProgressSink();
    // Waits for the transport's DownloadDone on the bus (OnDownloadDone); never twice at once. The
    // listener reaches the item only while it lives, so dropping an item during a dispatch is safe.
    void ListenForDownloadDone();
    void StopListening();
    virtual void OnDownloadDone(const DownloadDone&) {}

    std::string _loaderName;
    std::string _loadGroup;
    bool _isDownloading = false;
    int _downloadTries = 0;

private:
    EventManager::EventDelegate<DownloadDone> _doneListener;
    bool _listening = false;
};

}  // namespace mx::ServerLoaders
