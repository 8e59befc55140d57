#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/backend/BackendLog.h"
#include "tools/backend/BackendOptions.h"
#include "tools/backend/DirectReply.h"
#include "tools/backend/NewsItem.h"
#include "tools/backend/PlayerSeed.h"
#include "tools/backend/RecordedRequest.h"
#include "tools/backend/ScriptedReply.h"
#include "tools/backend/SeededPlayer.h"
#include "tools/backend/SocialNetwork.h"

namespace backend {

// The local backend: account service, game service, file store, CDN and public-service stand-ins on
// one HTTP server bound to 127.0.0.1. Tests and the game start it in-process:
//
//   backend::Backend server({.data_folder = dir, .content_folder = content});
//   int port = server.Start();           // 0 picks a free port; answers 0 on failure (see LastError)
//   ... httplib::Client client("127.0.0.1", port) ...
//   server.Stop();
//
// No call throws. Scripting and request reads are safe while the server runs.
class Backend {
public:
    explicit Backend(BackendOptions options);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    int Start(int port = 0);
    void Stop();
    bool IsRunning() const;
    int Port() const;
    std::string BaseUrl() const;  // "http://127.0.0.1:<port>" unless public_base_url says otherwise
    std::string LastError() const;
    const std::filesystem::path& DataFolder() const;
    const std::filesystem::path& ContentFolder() const;
    void SetLogSink(BackendLog::Sink sink);

    // Scripted mode. `method` "" matches any method; `path` is the decoded path without the query.
    // The reply answers `times` requests (negative: until cleared), then the route answers again.
    void Script(const std::string& method, const std::string& path, ScriptedReply reply, int times = -1);
    void ClearScript(const std::string& method, const std::string& path);
    void ClearScripts();
    // Requests received, oldest first; filtered by path and method when given.
    std::vector<RecordedRequest> Requests(const std::string& path = "", const std::string& method = "") const;
    std::optional<RecordedRequest> LastRequest(const std::string& path, const std::string& method = "") const;
    void ClearRequests();

    // Handles one request in-process, through the same routes, checks and store as the server, without
    // a socket: for fuzzing request bodies and for tools. `target` is the path with its query; the
    // token, when given, goes in as "Authorization: Bearer <token>". Opens the store when needed.
    DirectReply Handle(const std::string& method, const std::string& target, const std::string& body,
                       const std::string& bearer_token = "");

    // Seeding. These open the store when needed, so they work before Start too.
    SeededPlayer SeedPlayer(const PlayerSeed& seed);
    void SeedSocialIdentity(SocialNetwork network, const std::string& token, const std::string& account_id);
    std::int64_t AddNews(const NewsItem& item);           // 0 on failure
    bool RescanContent();                                 // recomputes the CDN manifest from the content folder
    void SetRunning(bool running);                        // GET "/status" answers running false while off
    void SetClock(std::function<std::int64_t()> now_ms);  // empty restores the system clock

private:
    struct Impl;
    bool EnsureStore();

    std::unique_ptr<Impl> impl_;
};

}  // namespace backend
