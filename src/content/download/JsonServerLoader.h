#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/content/download/JsonLoaderStrategy.h"
#include "src/content/download/ServerLoader.h"

namespace mx {
class DownloadDone;
}

namespace mx::ServerLoaders {

// One JSON data file. Its holder reads the local copy with LoadLocal (LoadLocalSuccess) and the copy
// of an earlier run with LoadServer (LoadServerSuccess); queued, it waits its start delay, fetches the
// file (the CDN for "manifest", the file store for every other file) and announces the new record with
// LoadServerSuccess.
//
// A download is judged on its own: bytes that do not read as the file's record are refused before they
// replace the local file, and that download is a failure (DownloadError, so the queue retries it) with
// nothing announced, so the holder keeps its stored copy.
//
//   auto loader = JsonServerLoader::Create("mx_texts", "main2", std::make_shared<JsonTextsLoaderStrategy>(),
//                                          false, 0.0f);
//   loader->LoadServer();                    // at start: earlier download, else the shipped copy
//   LoadersQueue::Instance()->Add(loader);   // when the version list names the file
class JsonServerLoader : public ServerLoader {
    struct Key {};

public:
    // With autoDownload the loader also joins the queue's automatic downloads of the menu entry.
    static std::shared_ptr<JsonServerLoader> Create(std::string name, std::string group,
                                                    std::shared_ptr<JsonLoaderStrategy> strategy, bool autoDownload,
                                                    float delayDownload);
    JsonServerLoader(Key, std::string name, std::string group, std::shared_ptr<JsonLoaderStrategy> strategy,
                     float delayDownload);

    // "json/" + name: the shipped copy's resource path.
    std::string ShortResourcePath() const;
    // "/json/" + name + ".json": the store path and the downloaded copy's relative path.
    std::string ExtResourcePath() const;
    // The persistent data folder + the store path; nothing for a name that would leave it.
    std::optional<std::string> fullPath() const;

    // Raises LoadLocalSuccess with the local copy, or nothing when there is none.
    void LoadLocal();
    // Reads the downloaded copy (else the shipped copy): success or error, then LoadServerSuccess with
    // the record (null when neither copy reads). While a download of the item runs, the success or error
    // is the download's to report, so only the record is announced.
    void LoadServer();

    void DownloadMethod() override;
    void ImmidiateCancelInvoke() override { DownloadErrorInvoke(); }

protected:
    void OnDownloadDone(const DownloadDone& event) override;

private:
    void StartTransfer();
    // The file just put in place by the transport, read without any fallback.
    void LoadDownloaded();

    std::shared_ptr<JsonLoaderStrategy> _loadStrategy;
    float _delayDownload = 0.0f;
};

}  // namespace mx::ServerLoaders
