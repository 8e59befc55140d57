/*
 * Runs CDN transfers as coroutines that wait for the host, send a GET, store the body on disk and
 * then report through the success or the error callback. WaitHost and Get are the shared steps;
 * Get hands its outcome back in a GetResult that the calling routine reads after the await. The
 * host comes from the config answer and the manifest from a LoadServerSuccess event, so calls may
 * come before either: downloads then wait, while size questions give 0. The mirror check uses the
 * same steps to bring a local folder up to the CDN's manifest.
 */
#include "src/content/download/CDNService.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/codec/Md5.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/storage/Files.h"
#include "engine/storage/SafePath.h"
#include "engine/web/WebRequest.h"
#include "src/account/protocol/ConfigResponse.h"
#include "src/account/ProfileServerCommands.h"
#include "src/content/PathKeys.h"
#include "src/content/download/JsonManifestLoaderStrategy.h"
#include "src/content/download/JsonServerLoader.h"
#include "src/content/download/LoadersQueue.h"
#include "src/frame/BusEvents.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/QuorExt.h"

namespace mx {
namespace {

constexpr float kHostWaitSeconds = 1.0f;
// The speed calculation in Get multiplies by 10 because of this tenth of a second; change the two
// together.
constexpr float kReportInterval = 0.1f;

// Removes one slash at most, so "/a/b" becomes "a/b" and "a/b" stays as it is.
std::string WithoutFirstSlash(const std::string& path) {
    return !path.empty() && path.front() == '/' ? path.substr(1) : path;
}

// Where a CDN file is kept: the persistent folder + its store path; nothing when it would leave it.
std::optional<std::filesystem::path> LocalFileOf(const std::string& storePath) {
    const auto full = PathKeys::GetFullPath(WithoutFirstSlash(storePath), PathType::persistent);
    if (!full) return std::nullopt;
    return std::filesystem::path(*full);
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// Host, manifest and loader keep their defaults, so a copy has no host until a config answer
// reaches it.
CDNService::CDNService(const CDNService& other)
    : Singleton<CDNService>(other),
      ILoadedJson(other),
      _currentCdnVersion(other._currentCdnVersion),
      _localPath(other._localPath) {}

void CDNService::Awake() {
    EnsureLoader();
}

// Each listener added here needs its counterpart in OnDisable, because the bus is given this
// object's address.
void CDNService::OnEnable() {
    EventManager::Instance().AddListener<GameServiceUrlRecieved>(this, &CDNService::OnGameServiceUrl);
    EventManager::Instance().AddListener<LoadServerSuccess>(this, &CDNService::OnLoadServerSuccess);
}

void CDNService::OnDisable() {
    EventManager::Instance().RemoveListener<GameServiceUrlRecieved>(this, &CDNService::OnGameServiceUrl);
    EventManager::Instance().RemoveListener<LoadServerSuccess>(this, &CDNService::OnLoadServerSuccess);
}

void CDNService::Start() {
    EnsureLoader();
    // The manifest of an earlier run (or the shipped one) until a new one arrives. A first run without a
    // shipped one has none yet: the version list brings it from the CDN.
    const std::optional<std::string> stored = _jsonServerLoader->fullPath();
    std::error_code ec;
    const bool hasStored = stored && std::filesystem::is_regular_file(*stored, ec);
    // Either source is enough: a stored file from an earlier run, or the text asset shipped with
    // the app.
    if (hasStored || engine::Resources::Load<engine::TextAsset>(_jsonServerLoader->ShortResourcePath()) != nullptr) {
        _jsonServerLoader->LoadServer();
    }
}

void CDNService::EnsureLoader() {
    // Awake, Start and Download all come through here, so whichever runs first makes the loader
    // and the others reuse it.
    if (_jsonServerLoader) return;
    _jsonServerLoader = ServerLoaders::JsonServerLoader::Create(
        ManifestLoaderName, ManifestLoadGroup, std::make_shared<ServerLoaders::JsonManifestLoaderStrategy>(), false,
        0.0f);
}

void CDNService::Download() {
    EnsureLoader();
    if (LoadersQueue* queue = LoadersQueue::Instance()) queue->Add(_jsonServerLoader);
}

void CDNService::OnGameServiceUrl(const GameServiceUrlRecieved&) {
    ProfileServerCommands* client = ProfileServerCommands::Instance();
    if (client == nullptr) return;
    // The answer may come after this component is gone. The callbacks therefore hold a Ref and ask
    // it again, instead of capturing `this`.
    engine::Ref<CDNService> self(this);
    client->GetConfig([self](const std::string& text) {
        QuorExt::FromJsonAsync<ConfigResponse>(text, [self](std::optional<ConfigResponse> config) {
            CDNService* cdn = self.Get();
            if (cdn == nullptr || !config) return;
            // A missing host becomes an empty string, which WaitHost treats as not ready yet.
            // Trailing slashes are cut because GetVersionUrl adds its own: "host//" becomes
            // "host", and the version URL "host/3/".
            std::string host = config->downloadHost.value_or("");
            while (!host.empty() && host.back() == '/') host.pop_back();
            cdn->_downloadHost = std::move(host);
        });
    });
}

void CDNService::OnLoadServerSuccess(const LoadServerSuccess& event) {
    // The event is shared by other loaded files; for those the cast gives null and the current
    // manifest stays. The manifest is copied, so it does not depend on the loader's object
    // afterwards.
    if (const auto* manifest = dynamic_cast<const Manifest*>(event.Loadable)) _manifest = *manifest;
}

std::string CDNService::GetVersionUrl() const {
    return _downloadHost + "/" + _currentCdnVersion + "/";
}

std::string CDNService::GetManifestUrl() const {
    return GetVersionUrl() + "manifest.json";
}

// The version URL already ends in a slash, so the path's own is dropped: "/a/b" gives host +
// "/3/a/b".
std::string CDNService::GetFileUrl(const std::string& storePath) const {
    return GetVersionUrl() + WithoutFirstSlash(storePath);
}

void CDNService::Download(const std::string& storePath, ProgressCallback progress, SuccessCallback success,
                          ErrorCallback error, std::shared_ptr<VantraCancelationToken> token) {
    StartCoroutine(FileRoutine(storePath, std::move(progress), std::move(success), std::move(error), std::move(token)));
}

void CDNService::DownloadManifest(ProgressCallback progress, SuccessCallback success, ErrorCallback error,
                                  std::shared_ptr<VantraCancelationToken> token, ContentCheck check) {
    StartCoroutine(
        ManifestRoutine(std::move(progress), std::move(success), std::move(error), std::move(token), std::move(check)));
}

// Returns both when the host is known and when the token is cancelled, so a caller with a token
// must test it again afterwards. There is no time limit, and a cancellation is noticed only at the
// next wake-up, up to a second later.
engine::Routine CDNService::WaitHost(std::shared_ptr<VantraCancelationToken> token) {
    while (_downloadHost.empty()) {
        if (token && token->IsCanceled()) co_return;
        co_await engine::WaitForSeconds(kHostWaitSeconds);
    }
}

// The routine returns no value, so the outcome goes into `out`, which the caller shares and reads
// after the await. Its `ok` starts false and is set last, so leaving early counts as a failure.
engine::Routine CDNService::Get(std::string url, ProgressCallback progress,
                                std::shared_ptr<VantraCancelationToken> token, std::shared_ptr<GetResult> out) {
    auto request = engine::web::WebRequest::Get(url);
    auto op = request->SendWebRequest();
    std::uint64_t previousBytes = 0;
    bool first = true;
    // Set to the present time, so the first pass of the loop reports at once.
    float nextReport = engine::Time::time();
    while (!op->isDone()) {
        if (token && token->IsCanceled()) {
            request->Abort();
            // Leaves the loop and not the routine, so the result check below settles a cancelled
            // request as well.
            break;
        }
        if (engine::Time::time() >= nextReport) {
            const std::uint64_t bytes = request->downloadedBytes();
            // Bytes since the last report, scaled from a tenth of a second to a full one: 50,000
            // new bytes give 500,000 per second. The first report has no earlier sample and gives
            // 0.
            const double speed = first ? 0.0 : static_cast<double>(bytes - previousBytes) * 10.0;
            previousBytes = bytes;
            first = false;
            nextReport = engine::Time::time() + kReportInterval;
            if (progress) progress(TransferProgressReport::Of(request->downloadProgress() * 100.0f, speed));
        }
        co_await engine::NextFrame{};
    }
    if (request->result() != engine::web::WebRequestResult::Success) {
        // A request may fail without an error text; the status code then stands in, as in "CDN
        // answered 404".
        out->error =
            !request->error().empty() ? request->error() : "CDN answered " + std::to_string(request->responseCode());
        engine::Debug::LogError("CDN request failed: " + out->error);
        co_return;
    }
    // The last report in the loop can be older than the end of the transfer, so completion is
    // reported separately.
    if (progress) progress(TransferProgressReport::Of(100.0f, 0.0));
    const auto data = request->data();
    out->bytes.assign(data.begin(), data.end());
    out->ok = true;
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's strings could dangle after the first suspension.
engine::Routine CDNService::FileRoutine(std::string storePath, ProgressCallback progress, SuccessCallback success,
                                        ErrorCallback error, std::shared_ptr<VantraCancelationToken> token) {
    const auto local = LocalFileOf(storePath);
    if (!local) {
        // Waiting a frame keeps the error callback from running inside the Download call that
        // started this routine.
        co_await engine::NextFrame{};
        if (error) error("refused a store path outside the content folder");
        co_return;
    }
    co_await WaitHost(token);
    auto result = std::make_shared<GetResult>();
    // WaitHost also returns on cancellation, possibly with the host still empty, so the token is
    // tested before a URL is built.
    if (token && token->IsCanceled()) {
        result->error = "Request aborted";
    } else {
        const std::string url = GetFileUrl(storePath);
        co_await Get(url, progress, token, result);
    }
    if (!result->ok) {
        if (error) error(result->error);
        co_return;
    }
    // Written beside the target and renamed over it, so a half file never sits where the game reads.
    if (!engine::storage::Files::WriteAllBytes(*local, result->bytes)) {
        if (error) error("could not write the local copy");
        co_return;
    }
    // Called only after the write succeeded, so the receiver can open the local file straight
    // away.
    if (success) success();
}

engine::Routine CDNService::ManifestRoutine(ProgressCallback progress, SuccessCallback success, ErrorCallback error,
                                            std::shared_ptr<VantraCancelationToken> token, ContentCheck check) {
    // An empty result is not refused here but at the write below, where it counts as a failed
    // write.
    const auto local = PathKeys::GetJsonFullPath(ManifestLoaderName, PathType::persistent);
    co_await WaitHost(token);
    auto result = std::make_shared<GetResult>();
    if (token && token->IsCanceled()) {
        result->error = "Request aborted";
    } else {
        const std::string url = GetManifestUrl();
        co_await Get(url, progress, token, result);
    }
    // Runs before the write, so a body that fails the check leaves the stored manifest untouched.
    // Without a check the body is accepted. Clearing `ok` sends the failure to the common error
    // exit below.
    if (result->ok && check && !check(result->bytes)) {
        engine::Debug::LogError("CDN manifest download does not read; the stored manifest is kept");
        result->ok = false;
        result->error = "the downloaded manifest does not read";
    }
    if (result->ok && (!local || !engine::storage::Files::WriteAllBytes(*local, result->bytes))) {
        result->ok = false;
        result->error = "could not write the local manifest";
    }
    if (!result->ok) {
        if (error) error(result->error);
        co_return;
    }
    if (success) success();
}

std::int64_t CDNService::GetSize(const std::string& fileName) const {
    for (const auto& entry : _manifest.entries) {
        if (entry.filename == fileName) return entry.size;
    }
    return 0;
}

std::int64_t CDNService::GetSize(const std::vector<std::string>& fileNames) const {
    // Works on a copy because each match is struck off. For the names a, b, a and a manifest with
    // a = 10 and b = 5, the entry a strikes off the first a, b brings the total to 15, and the
    // second a stays unmatched and adds nothing.
    std::vector<std::string> left = fileNames;
    std::int64_t total = 0;
    for (const auto& entry : _manifest.entries) {
        if (left.empty()) break;
        const auto it = std::find(left.begin(), left.end(), entry.filename);
        if (it == left.end()) continue;
        total += entry.size;
        left.erase(it);
    }
    return total;
}

std::string CDNService::FileHash(const std::string& relativeName, const std::string& version, std::uint64_t length) {
    // The name "a/b", version "3" and length 120 are hashed as "a/b:3:120". The length stands for
    // the file, so a comparison needs no read of its contents.
    return engine::codec::Md5::HexLower(relativeName + ":" + version + ":" + std::to_string(length));
}

void CDNService::CheckForUpdates(const std::string& version) {
    StartCoroutine(CheckForUpdatesRoutine(version));
}

engine::Routine CDNService::CheckForUpdatesRoutine(std::string version) {
    std::string folder = _localPath;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    // The slashes at the end are gone by now, so "cdn_mirror/" and version "3" lead to
    // cdn_mirror/3 under the persistent folder. If either step is refused, the check ends before
    // any request is sent.
    const auto mirrorRoot = engine::storage::SafePath::Join(engine::Application::persistentDataPath(), folder);
    const auto mirror = mirrorRoot ? engine::storage::SafePath::JoinName(*mirrorRoot, version) : std::nullopt;
    if (!mirror) {
        engine::Debug::LogError("CDN mirror check: refused the mirror folder or version");
        co_return;
    }
    // With no token this wait ends only when a host arrives.
    co_await WaitHost(nullptr);
    auto manifestReply = std::make_shared<GetResult>();
    const std::string manifestUrl = GetManifestUrl();
    co_await Get(manifestUrl, {}, nullptr, manifestReply);
    if (!manifestReply->ok) co_return;

    // Shared with the parse callback, so the place it writes to exists however long the parsing
    // takes. It stays empty when the text does not parse.
    auto parsed = std::make_shared<std::optional<Manifest>>();
    // Arguments are built before the wait: temporaries inside a co_await expression are not safe with
    // every compiler we build with.
    auto parseOp = QuorExt::FromJsonAsync<Manifest>(
        Text(manifestReply->bytes), [parsed](std::optional<Manifest> manifest) { *parsed = std::move(manifest); });
    co_await parseOp;
    if (!*parsed) co_return;

    // Relative names of the mirror's files, without the engine's "meta" side files.
    std::vector<std::pair<std::string, std::uint64_t>> listed;
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(*mirror, ec);
    if (ec) {
        // A mirror folder that does not exist yet also ends up here. The list then stays empty,
        // and the loop over the manifest fetches every entry it accepts.
        engine::Debug::LogWarning("CDN mirror check: cannot list " + mirror->string() + ": " + ec.message());
    } else {
        for (; it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) {
                engine::Debug::LogWarning("CDN mirror check: listing stopped: " + ec.message());
                break;
            }
            std::error_code fileEc;
            if (!it->is_regular_file(fileEc)) continue;
            // Made relative to the mirror and written with forward slashes, so that it can be
            // compared with the manifest's file names.
            std::string name = std::filesystem::relative(it->path(), *mirror, fileEc).generic_string();
            std::replace(name.begin(), name.end(), '\\', '/');
            if (fileEc || name.find("meta") != std::string::npos) continue;
            const auto size = it->file_size(fileEc);
            // A file whose size cannot be read is left out, and so is fetched again if the
            // manifest names it.
            if (fileEc) continue;
            listed.emplace_back(std::move(name), size);
        }
    }

    for (const auto& entry : (*parsed)->entries) {
        // Entry names come from the server, so each is resolved against the mirror folder first; a
        // refused one is skipped and the rest go on.
        const auto target = engine::storage::SafePath::Join(*mirror, entry.filename);
        if (!target) {
            engine::Debug::LogError("CDN mirror check: refused a manifest entry outside the mirror");
            continue;
        }
        // Stays false both for a file missing from the mirror and for one whose hash differs, so
        // either case leads to the download below.
        bool equal = false;
        for (const auto& [name, size] : listed) {
            if (name != entry.filename) continue;
            if (FileHash(name, version, size) == entry.hash) {
                engine::Debug::Log("Local and server versions of the file are equals: " + name);
                equal = true;
            } else {
                engine::Debug::Log("Server versions of the file is changed, download started: " + name);
            }
        }
        if (equal) continue;
        // A new result for each file, so that `ok` and the bytes of the previous one cannot carry
        // over.
        auto file = std::make_shared<GetResult>();
        const std::string fileUrl = GetFileUrl(entry.filename);
        co_await Get(fileUrl, {}, nullptr, file);
        // A failed request leaves the mirror's old copy in place, and the loop goes on with the
        // next entry.
        if (file->ok) engine::storage::Files::WriteAllBytes(*target, file->bytes);
    }
}

}  // namespace mx
