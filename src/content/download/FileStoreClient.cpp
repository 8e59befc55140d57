#include "src/content/download/FileStoreClient.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/codec/Md5.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/web/WebRequest.h"
#include "src/account/TransportPolicy.h"
#include "src/content/PathKeys.h"
#include "src/content/download/FileStoreSettings.h"

namespace mx {
namespace {

constexpr const char* kIndexFolder = ".filestore";
constexpr const char* kIndexFile = "index.json";

std::shared_ptr<FileStoreClient>& MainSlot() {
    static std::shared_ptr<FileStoreClient> client;
    return client;
}

std::string& MainRoot() {
    static std::string root;
    return root;
}

std::string Trimmed(std::string_view text) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    auto first = std::find_if(text.begin(), text.end(), notSpace);
    auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

bool IsOffline() {
    return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
}

std::shared_ptr<engine::Texture2D> DecodeTexture(std::span<const std::uint8_t> bytes) {
    auto texture = engine::Texture2D::Create(2, 2);
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

}  // namespace

struct FileStoreClient::Job {
    std::string storePath;
    ProgressCallback progress;
    PathCallback pathSuccess;
    TextureCallback textureSuccess;
    bool texture = false;
    ErrorCallback error;
    Options options;
    CancellationToken token;
    ContentCheck check;

    void Fail(bool canceled, std::string message) const {
        if (error) error(FileStoreError{canceled, std::move(message)});
    }

    // Hands the local file to the caller; false (after the error callback) when it cannot be used.
    bool Deliver(const std::filesystem::path& local) const {
        if (!texture) {
            if (pathSuccess) pathSuccess(local.string());
            return true;
        }
        const auto bytes = engine::storage::Files::ReadAllBytes(local);
        auto decoded = bytes ? DecodeTexture(*bytes) : nullptr;
        if (!decoded) {
            Fail(false, "the local copy is not a readable image");
            return false;
        }
        if (textureSuccess) textureSuccess(std::move(decoded));
        return true;
    }
};

FileStoreClient::FileStoreClient()
    : cache_(std::filesystem::path(engine::Application::persistentDataPath()) / kIndexFolder / kIndexFile) {}

FileStoreClient::~FileStoreClient() {
    Abandon();
}

FileStoreClient& FileStoreClient::Main() {
    auto& client = MainSlot();
    // A client belongs to one persistent folder (its cache index lives there).
    if (client && MainRoot() != engine::Application::persistentDataPath()) Kill();
    if (!client) {
        client = std::shared_ptr<FileStoreClient>(new FileStoreClient());
        MainRoot() = engine::Application::persistentDataPath();
    }
    return *client;
}

bool FileStoreClient::IsAlive() {
    return MainSlot() != nullptr;
}

void FileStoreClient::Kill() {
    auto client = std::move(MainSlot());
    MainSlot().reset();
    if (client) client->Abandon();
}

void FileStoreClient::Abandon() {
    if (killed_) return;
    killed_ = true;
    host_.StopAllCoroutines();
    auto requests = std::move(requests_);
    requests_.clear();
    for (auto& weak : requests) {
        if (auto request = weak.lock()) request->Abort();
    }
}

std::optional<std::filesystem::path> FileStoreClient::LocalPathOf(const std::string& storePath) {
    std::string path = Trimmed(storePath);
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    while (!path.empty() && path.back() == '/') path.pop_back();
    if (path.empty() || path == "/") return std::nullopt;
    if (path.front() != '/') path.insert(path.begin(), '/');
    const auto full = PathKeys::GetFullPath(path, PathType::persistent);
    if (!full) return std::nullopt;
    return std::filesystem::path(*full);
}

void FileStoreClient::GetFileAsLocallyCachedPath(const std::string& storePath, ProgressCallback progress,
                                                 PathCallback success, ErrorCallback error, Options options,
                                                 CancellationToken token, ContentCheck check) {
    auto job = std::make_shared<Job>();
    job->storePath = storePath;
    job->progress = std::move(progress);
    job->pathSuccess = std::move(success);
    job->error = std::move(error);
    job->options = options;
    job->token = std::move(token);
    job->check = std::move(check);
    host_.StartCoroutine(Transfer(shared_from_this(), std::move(job)));
}

void FileStoreClient::GetTexture(const std::string& storePath, ProgressCallback progress, TextureCallback success,
                                 ErrorCallback error, Options options, CancellationToken token) {
    auto job = std::make_shared<Job>();
    job->storePath = storePath;
    job->progress = std::move(progress);
    job->textureSuccess = std::move(success);
    job->texture = true;
    job->error = std::move(error);
    job->options = options;
    job->token = std::move(token);
    host_.StartCoroutine(Transfer(shared_from_this(), std::move(job)));
}

engine::Routine FileStoreClient::Transfer(std::shared_ptr<FileStoreClient> self, std::shared_ptr<Job> job) {
    // Callbacks never run inside the call that asked for the file.
    co_await engine::NextFrame{};
    if (self->killed_) co_return;
    if (job->token.IsCancellationRequested()) {
        job->Fail(true, FileStoreError::CanceledMessage);
        co_return;
    }
    const auto local = LocalPathOf(job->storePath);
    if (!local || *local == self->cache_.IndexFile()) {
        job->Fail(false, "refused a store path outside the content folder");
        co_return;
    }

    const FileStoreSettings& settings = FileStoreSettings::Current();
    const bool sendToken = !settings.accessToken.empty();
    if (sendToken && !FileStoreSettings::IsWellFormedToken(settings.accessToken)) {
        engine::Debug::LogError("File store: the access token setting is not letters and digits; nothing is sent");
        job->Fail(false, "file store access token unusable");
        co_return;
    }
    std::string refused;
    if (sendToken && !TransportPolicy::AllowsCredentials(settings.baseUrl, &refused)) {
        engine::Debug::LogError("File store: the access token is not sent in the clear (" + refused + ")");
        job->Fail(false, "file store address refused");
        co_return;
    }

    const bool haveLocal = engine::storage::Files::FileExists(*local);
    const std::optional<std::string> localHash = haveLocal ? self->cache_.HashOf(*local) : std::nullopt;
    if (haveLocal && job->options.useCachedFirst) {
        job->Deliver(*local);
        co_return;
    }
    bool served = false;
    if (haveLocal && job->options.useCachedIfOffline && IsOffline()) served = job->Deliver(*local);

    std::string relative = Trimmed(job->storePath);
    while (!relative.empty() && relative.front() == '/') relative.erase(relative.begin());
    while (!relative.empty() && relative.back() == '/') relative.pop_back();
    auto request = engine::web::WebRequest::Get(settings.baseUrl + "/" + relative);
    if (sendToken) request->SetRequestHeader("Authorization", "Bearer " + settings.accessToken);
    if (localHash) request->SetRequestHeader("If-None-Match", *localHash);
    std::erase_if(self->requests_, [](const auto& weak) { return weak.expired(); });
    self->requests_.push_back(request);

    auto op = request->SendWebRequest();
    std::uint64_t reportedBytes = 0;
    float reportedAt = engine::Time::unscaledTime();
    const auto report = [&](float progress) {
        const std::uint64_t bytes = request->downloadedBytes();
        const float now = engine::Time::unscaledTime();
        const float elapsed = now - reportedAt;
        const double speed = elapsed > 0.0f ? static_cast<double>(bytes - reportedBytes) / elapsed : 0.0;
        reportedBytes = bytes;
        reportedAt = now;
        if (job->progress) job->progress(TransferProgressReport::Of(progress, speed));
    };
    bool canceled = false;
    while (!op->isDone()) {
        if (job->token.IsCancellationRequested()) {
            canceled = true;
            request->Abort();
            break;
        }
        if (request->downloadedBytes() != reportedBytes) report(request->downloadProgress() * 100.0f);
        co_await engine::NextFrame{};
        if (self->killed_) co_return;
    }
    if (canceled) {
        job->Fail(true, FileStoreError::CanceledMessage);
        co_return;
    }

    const std::int64_t code = request->responseCode();
    if (code == 304) {
        // Our copy is the store's current one.
        if (!engine::storage::Files::FileExists(*local)) {
            job->Fail(false, "the local copy went missing");
        } else if (!served) {
            job->Deliver(*local);
        }
        co_return;
    }
    if (request->result() != engine::web::WebRequestResult::Success) {
        job->Fail(false, code != 0 ? "file store answered " + std::to_string(code) : request->error());
        co_return;
    }

    const auto bytes = request->data();
    if (request->downloadedBytes() != reportedBytes || reportedBytes == 0) report(100.0f);
    std::string hash = request->GetResponseHeader("Content-Hash").value_or("");
    if (hash.empty()) hash = engine::codec::Md5::HexLower(bytes);
    if (served && localHash && *localHash == hash) co_return;

    if (job->check && !job->check(bytes)) {
        job->Fail(false, "the downloaded file does not read; the local copy is kept");
        co_return;
    }
    std::shared_ptr<engine::Texture2D> texture;
    if (job->texture) {
        texture = DecodeTexture(bytes);
        if (!texture) {
            job->Fail(false, "the downloaded file is not a readable image");
            co_return;
        }
    }
    // Written beside the target and renamed over it: a half file never sits where the game reads.
    if (!engine::storage::Files::WriteAllBytes(*local, bytes)) {
        job->Fail(false, "could not write the local copy");
        co_return;
    }
    self->cache_.Set(*local, hash, bytes.size());
    if (job->texture) {
        if (job->textureSuccess) job->textureSuccess(std::move(texture));
    } else if (job->pathSuccess) {
        job->pathSuccess(local->string());
    }
}

}  // namespace mx
