#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/content/download/CancellationTokenSource.h"
#include "src/content/download/DataStorage.h"
#include "src/content/download/FileStoreClient.h"
#include "src/content/download/TransferProgressReport.h"
#include "src/content/download/VantraCancelationToken.h"

namespace mx {

// The download front end of the content queue. Fetches a content file from the file store (kept as a
// local copy, with the offline fallback to that copy), a sponsor image as a texture, and hands bundle
// and manifest downloads to the CDN client. Every outcome becomes bus events raised on the main thread:
// DownloadSuccess then DownloadDone (IsError false) for a file that arrived, DownloadDone (IsError true)
// for a failure or a cancellation, DownloadTextureDone for an image (no texture on failure). FileName is
// the store path exactly as the caller gave it. Kept across scene loads; later copies destroy
// themselves when they wake.
class AssetDownloadManager : public engine::MonoBehaviour {
public:
    using ProgressCallback = std::function<void(const TransferProgressReport&)>;
    using ContentCheck = FileStoreClient::ContentCheck;

    AssetDownloadManager() = default;
    // A copy has its own default cancellation source.
    AssetDownloadManager(const AssetDownloadManager& other);

    // The registered instance; else the first in the loaded scenes; else one on a new scene object.
    static AssetDownloadManager* Instance();

    void Awake() override;

    // File store only (`storage` Dropbox; None and CDN do nothing). No source: the component's own.
    // `check`, when given, judges the bytes before they may replace the local copy.
    void Download(const std::string& storePath, ProgressCallback progress,
                  std::shared_ptr<CancellationTokenSource> cancellationTokenSource, DataStorage storage,
                  ContentCheck check = {});
    void DownloadTexture(const std::string& storePath, ProgressCallback progress,
                         std::shared_ptr<CancellationTokenSource> cancellationTokenSource, DataStorage storage);
    void DownloadCDN(const std::string& storePath, ProgressCallback progress,
                     std::shared_ptr<VantraCancelationToken> token);
    // The manifest from the CDN; the events carry `storePath` as given.
    void DownloadManifest(const std::string& storePath, ProgressCallback progress,
                          std::shared_ptr<VantraCancelationToken> token, ContentCheck check = {});

private:
    static inline engine::Ref<AssetDownloadManager> _instance;
    std::shared_ptr<CancellationTokenSource> _cancellationTokenSource = std::make_shared<CancellationTokenSource>();
};

}  // namespace mx
