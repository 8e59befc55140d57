#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "src/content/download/ILoadedJson.h"
#include "src/content/download/Manifest.h"
#include "src/content/download/TransferProgressReport.h"
#include "src/content/download/VantraCancelationToken.h"
#include "src/frame/Singleton.h"

namespace mx {

class GameServiceUrlRecieved;
class LoadServerSuccess;

namespace ServerLoaders {
class JsonServerLoader;
}

// Our client of the content-delivery network. The host comes from the game service's "/config"
// (asked again on every GameServiceUrlRecieved); files live under the version folder
// host + "/3/", the manifest at host + "/3/manifest.json". Requests are plain GETs run as step
// routines on this component, with a progress report at once and every 0.1 s (game time) and the
// caller's cancel flag checked once per frame; there is no inactivity time-out. A CDN file is written
// to the persistent folder + its store path, the manifest to the persistent folder +
// "/json/manifest.json", each through a temporary file, and a path that would leave the persistent
// folder is refused. It keeps the last announced manifest for size questions, and is the version
// list's holder of the file "manifest". Kept across scene loads. Main thread only.
class CDNService : public Singleton<CDNService>, public ILoadedJson {
public:
    using Manifest = QuorServices::CDNService::Manifest;
    using ProgressCallback = std::function<void(const TransferProgressReport&)>;
    using SuccessCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    using ContentCheck = std::function<bool(std::span<const std::uint8_t> bytes)>;

    static constexpr const char* ManifestLoaderName = "manifest";
    static constexpr const char* ManifestLoadGroup = "main2";

    CDNService() = default;
    // A copy takes the settings only; its loader is made when it wakes.
    CDNService(const CDNService& other);

    std::string _currentCdnVersion = "3";
    // Folder of the local mirror that CheckForUpdates compares, under the persistent data folder.
    std::string _localPath = "cdn_mirror/";
    std::string _downloadHost;
    Manifest _manifest;
    std::shared_ptr<ServerLoaders::JsonServerLoader> _jsonServerLoader;

    // ---- as a holder of the version list ----
    std::string LoaderName() const override { return ManifestLoaderName; }
    std::string LoaderGroup() const { return ManifestLoadGroup; }
    // Queues the manifest loader.
    void Download() override;

    bool IsHostReady() const { return !_downloadHost.empty(); }
    const Manifest& CurrentManifest() const { return _manifest; }

    // One CDN file to the persistent folder + its store path.
    void Download(const std::string& storePath, ProgressCallback progress, SuccessCallback success, ErrorCallback error,
                  std::shared_ptr<VantraCancelationToken> token);
    // The manifest to "/json/manifest.json"; `check`, when given, judges the bytes first.
    void DownloadManifest(ProgressCallback progress, SuccessCallback success, ErrorCallback error,
                          std::shared_ptr<VantraCancelationToken> token, ContentCheck check = {});

    // Size of the first manifest entry with that file name; 0 when there is none.
    std::int64_t GetSize(const std::string& fileName) const;
    // Sizes of the named files, each manifest entry counted at most once per occurrence of its name.
    std::int64_t GetSize(const std::vector<std::string>& fileNames) const;

    // Brings the local mirror of a version up to the CDN's manifest (a developer tool).
    void CheckForUpdates(const std::string& version);
    // MD5 of name + ":" + version + ":" + length, as 32 lower-case hexadecimal digits.
    static std::string FileHash(const std::string& relativeName, const std::string& version, std::uint64_t length);

    std::string GetVersionUrl() const;
    std::string GetManifestUrl() const;
    std::string GetFileUrl(const std::string& storePath) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    struct GetResult {
        bool ok = false;
        std::string error;
        std::vector<std::uint8_t> bytes;
    };

    void OnGameServiceUrl(const GameServiceUrlRecieved& event);
    void OnLoadServerSuccess(const LoadServerSuccess& event);
    void EnsureLoader();

    engine::Routine WaitHost(std::shared_ptr<VantraCancelationToken> token);
    engine::Routine Get(std::string url, ProgressCallback progress, std::shared_ptr<VantraCancelationToken> token,
                        std::shared_ptr<GetResult> out);
    engine::Routine FileRoutine(std::string storePath, ProgressCallback progress, SuccessCallback success,
                                ErrorCallback error, std::shared_ptr<VantraCancelationToken> token);
    engine::Routine ManifestRoutine(ProgressCallback progress, SuccessCallback success, ErrorCallback error,
                                    std::shared_ptr<VantraCancelationToken> token, ContentCheck check);
    engine::Routine CheckForUpdatesRoutine(std::string version);
};

}  // namespace mx
