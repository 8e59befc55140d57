#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/RoutineHost.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "src/content/download/CancellationToken.h"
#include "src/content/download/FileStoreCache.h"
#include "src/content/download/FileStoreError.h"
#include "src/content/download/TransferProgressReport.h"

namespace engine::web {
class WebRequest;
}

namespace mx {

// Our client of the cloud file store's HTTP interface (GET <base>/<store path>, the content account's
// bearer token, a content hash per file and "not modified" when the client's copy is current). Every
// file is kept as a local copy under the persistent data folder at the store path in lower case.
//
//   FileStoreClient::Main().GetFileAsLocallyCachedPath("/json/mx_texts.json", onProgress, onPath, onError,
//                                                    {}, source.Token());
//
// - Success only when the file is complete at its local path: a download is checked (when the caller
//   gives a check), written to a temporary file and moved into place, so the game never reads half a
//   file and a rejected download leaves the earlier copy as it was.
// - Offline (the engine reports no network) with a local copy: success at once with that copy, the
//   download is still tried, and its failure then comes as an error after the success. When a copy was
//   already served and the download has the same content hash, no second success comes.
// - A cancellation (the token, including a self-cancelling inactivity time-out) and every failure come
//   as the error callback. A store path that would leave the persistent folder is refused there too.
// - Progress reports carry the percent, the speed and the speed text, as bytes arrive.
// Transfers run on the engine's web requests; every callback runs on the main thread, never inside
// the call that started the request. Main thread only.
class FileStoreClient : public std::enable_shared_from_this<FileStoreClient> {
public:
    using ProgressCallback = std::function<void(const TransferProgressReport&)>;
    using PathCallback = std::function<void(const std::string& localPath)>;
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture2D> texture)>;
    using ErrorCallback = std::function<void(const FileStoreError& error)>;
    // Judges downloaded bytes before they replace the local copy; false makes the download a failure.
    using ContentCheck = std::function<bool(std::span<const std::uint8_t> bytes)>;

    struct Options {
        bool useCachedFirst = false;     // serve the local copy without asking the store
        bool useCachedIfOffline = true;  // serve the local copy at once while offline
        bool receiveUpdates = false;     // a later change of the file is not pushed
    };

    // The client of this run, created on first use (and again after a kill).
    static FileStoreClient& Main();
    static bool IsAlive();
    // Discards the client at once: its transfers are abandoned and their callbacks never come.
    static void Kill();

    // Where a store path is kept locally: the persistent folder + the path trimmed, in lower case, with
    // a leading "/" and no trailing "/". Nothing (logged) when it would leave the folder.
    static std::optional<std::filesystem::path> LocalPathOf(const std::string& storePath);

    void GetFileAsLocallyCachedPath(const std::string& storePath, ProgressCallback progress, PathCallback success,
                                    ErrorCallback error, Options options, CancellationToken token,
                                    ContentCheck check = {});
    void GetTexture(const std::string& storePath, ProgressCallback progress, TextureCallback success,
                    ErrorCallback error, Options options, CancellationToken token);

    FileStoreClient(const FileStoreClient&) = delete;
    FileStoreClient& operator=(const FileStoreClient&) = delete;
    ~FileStoreClient();

private:
    struct Job;
    FileStoreClient();

    static engine::Routine Transfer(std::shared_ptr<FileStoreClient> self, std::shared_ptr<Job> job);
    void Abandon();

    engine::RoutineHost host_;
    FileStoreCache cache_;
    std::vector<std::weak_ptr<engine::web::WebRequest>> requests_;
    bool killed_ = false;
};

}  // namespace mx
