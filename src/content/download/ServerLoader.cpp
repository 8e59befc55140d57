/*
 * Runs one queue item from start to end: Download arms fresh tokens and hands over to the virtual
 * DownloadMethod, progress comes back through ProgressSink and postpones the time-out, and the
 * success or error call clears the downloading flag before raising its event. The callbacks given
 * out hold weak pointers, so they do not keep an item alive. The _listening flag pairs each bus
 * subscription with one removal.
 */
#include "src/content/download/ServerLoader.h"

#include <utility>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "src/content/download/AssetDownloadManager.h"
#include "src/frame/BusEvents.h"

namespace mx::ServerLoaders {

namespace {
// The header keeps milliseconds and the token source is given seconds: 10000 / 1000 = 10.
constexpr float kTimeOutSeconds = static_cast<float>(ServerLoader::_cancellationDelay) / 1000.0f;
}

ServerLoader::ServerLoader(std::string loaderName, std::string loadGroup)
    : _loaderName(std::move(loaderName)), _loadGroup(std::move(loadGroup)) {}

ServerLoader::~ServerLoader() {
    StopListening();
}

AssetDownloadManager* ServerLoader::DownloadManager() const {
    return AssetDownloadManager::Instance();
}

void ServerLoader::Download() {
    _isDownloading = true;
    oldProgress = -1.0f;
    CdnCancelationToken.reset();
    CancellationTokenSource = std::make_shared<mx::CancellationTokenSource>(kTimeOutSeconds);
    // Both tokens exist before DownloadMethod runs, so an override can pass them on. The flag
    // cannot be reset, so reusing one from a cancelled start would abort the new transfer.
    CdnCancelationToken = std::make_shared<VantraCancelationToken>();
    DownloadMethod();
}

void ServerLoader::DownloadReportedInvoke(const TransferProgressReport& report) {
    // Both conditions must hold to drop a report: at speed 0, a step from 40 to 41 percent still
    // counts. A dropped report leaves the time-out running, so a stalled transfer expires. The -1
    // set at the start lets a first report of 0 percent through.
    if (engine::Mathf::Approximately(static_cast<float>(report.bytesPerSecondSpeed), 0.0f) &&
        engine::Mathf::Approximately(report.progress, oldProgress)) {
        return;
    }
    oldProgress = report.progress;
    if (CancellationTokenSource) CancellationTokenSource->CancelAfter(kTimeOutSeconds);
    DownloadReported.Invoke(report);
}

void ServerLoader::DownloadSuccessInvoke() {
    // A listener may drop the last other owner; stay alive to the end of the call.
    const auto self = weak_from_this().lock();
    _isDownloading = false;
    DownloadSuccess.Invoke(*this);
}

void ServerLoader::DownloadErrorInvoke() {
    const auto self = weak_from_this().lock();
    _isDownloading = false;
    DownloadError.Invoke(*this);
}

void ServerLoader::Cancel() {
    if (CancellationTokenSource) CancellationTokenSource->Cancel();
    if (CdnCancelationToken) CdnCancelationToken->Cancel();
    StopListening();
    _isDownloading = false;
}

void ServerLoader::ImmidiateCancel() {
    const auto self = weak_from_this().lock();
    if (CancellationTokenSource) CancellationTokenSource->Cancel();
    if (CdnCancelationToken) CdnCancelationToken->Cancel();
    // The item reports its own end now; the cancelled transfer's late answer is not awaited.
    StopListening();
    ImmidiateCancelInvoke();
}

std::int64_t ServerLoader::GetSize() {
    return engine::Random::Range(6, 9);
}

std::function<void(const TransferProgressReport&)> ServerLoader::ProgressSink() {
    // The item must be owned by a shared_ptr; otherwise this weak pointer is empty and the reports
    // go nowhere.
    std::weak_ptr<ServerLoader> weak = weak_from_this();
    return [weak](const TransferProgressReport& report) {
        if (auto self = weak.lock()) self->DownloadReportedInvoke(report);
    };
}

void ServerLoader::ListenForDownloadDone() {
    // Removes the listener of an earlier start first, because assigning _doneListener below would
    // lose the handle needed to remove it.
    StopListening();
    std::weak_ptr<ServerLoader> weak = weak_from_this();
    _doneListener = EventManager::EventDelegate<DownloadDone>::Lambda([weak](const DownloadDone& event) {
        if (auto self = weak.lock()) self->OnDownloadDone(event);
    });
    EventManager::Instance().AddListener<DownloadDone>(_doneListener);
    _listening = true;
}

void ServerLoader::StopListening() {
    if (!_listening) return;
    _listening = false;
    EventManager::Instance().RemoveListener<DownloadDone>(_doneListener);
}

}  // namespace mx::ServerLoaders
