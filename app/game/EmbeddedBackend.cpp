#include "app/game/EmbeddedBackend.h"

#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/StringUtil.h"
#include "src/account/BackendSettings.h"
#include "src/content/download/FileStoreSettings.h"
#include "tools/backend/Backend.h"

namespace mx::app {

EmbeddedBackend::EmbeddedBackend() = default;

EmbeddedBackend::~EmbeddedBackend() {
    Stop();
}

bool EmbeddedBackend::Start(const std::filesystem::path& dataFolder, const std::filesystem::path& contentFolder) {
    backend::BackendOptions options;
    options.data_folder = dataFolder;
    options.recorded_request_limit = 0;  // kept only for in-process tests to read; the game reads none
    std::error_code ec;
    // Without the shipped content the CDN answers an empty manifest, which the backend allows.
    if (std::filesystem::is_directory(contentFolder, ec)) {
        options.content_folder = contentFolder;
    } else {
        engine::Debug::LogWarning("Local backend: no content folder \"" + contentFolder.string() +
                                  "\"; the CDN serves nothing");
    }
    // The seeded opponents stand beside the shipped data (build/<flavour>/opponents, share/korvo-mx/opponents).
    const std::filesystem::path opponents = (contentFolder / "..").lexically_normal() / "opponents";
    if (std::filesystem::is_regular_file(opponents / "opponents.json", ec)) {
        options.opponents_folder = opponents;
    } else {
        engine::Debug::LogWarning("Local backend: no seeded opponents in \"" + opponents.string() + "\"");
    }
    server_ = std::make_unique<backend::Backend>(options);
    // The backend's lines join the game's log under their own category (they come from its threads).
    server_->SetLogSink([](backend::LogLevel level, std::string_view line) {
        const engine::LogType type = level == backend::LogLevel::Error     ? engine::LogType::Error
                                     : level == backend::LogLevel::Warning ? engine::LogType::Warning
                                                                           : engine::LogType::Log;
        engine::Debug::Write(type, "backend", line);
    });
    port_ = server_->Start(0);
    if (port_ == 0) {
        engine::Debug::LogError("Local backend did not start: " + server_->LastError());
        server_.reset();
        return false;
    }
    // A setting, as a shipped backend_settings.json would give it; the client itself is unchanged.
    BackendSettings local = BackendSettings::Current();
    local.accountScheme = "http";
    local.accountHost = "127.0.0.1";
    local.accountPort = port_;
    local.geoLocationBase = server_->BaseUrl();
    BackendSettings::Set(local);
    // The content downloads go to its file store, which serves the same set the game ships.
    FileStoreSettings fileStore = FileStoreSettings::Current();
    fileStore.baseUrl = server_->BaseUrl() + "/files";
    FileStoreSettings::Set(fileStore);
    engine::Debug::Log(engine::Str("Local backend started at ", server_->BaseUrl(), " (data ", dataFolder.string(),
                                   ", content ", options.content_folder.string(), ")"));
    return true;
}

void EmbeddedBackend::LogRunSummary() const {
    if (!server_) return;
    int files = 0;
    int syncCalls = 0;
    for (const auto& request : server_->Requests()) {
        if (request.path.rfind("/files/", 0) == 0 && request.status == 200) ++files;
        if (request.path == "/profile" || request.path == "/preferences" || request.path == "/currency" ||
            request.path == "/stats" || request.path == "/transactions/currency")
            ++syncCalls;
    }
    int replays = 0;
    for (const auto& request : server_->Requests("/replay", "POST"))
        if (request.status == 200) ++replays;
    engine::Debug::Log(engine::Str("Content files downloaded: ", files));
    engine::Debug::Log(engine::Str("Replays stored by the game service: ", replays));
    engine::Debug::Log(engine::Str("Game-service profile calls: ", syncCalls));
}

void EmbeddedBackend::Stop() {
    if (!server_) return;
    server_->Stop();
    server_.reset();
    port_ = 0;
    engine::Debug::Log("Local backend stopped");
}

}  // namespace mx::app
