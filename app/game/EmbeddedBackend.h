#pragma once
// The local backend the main job runs against: started in this process on a free loopback port, its
// database under the persistent folder, serving the shipped content set; the account client's
// settings are pointed at it. A new store is seeded with the opponents the build recorded, from the
// folder "opponents" beside the shipped data.
#include <filesystem>
#include <memory>
#include <string>

namespace backend {
class Backend;
}

namespace mx::app {

class EmbeddedBackend {
public:
    EmbeddedBackend();
    ~EmbeddedBackend();
    EmbeddedBackend(const EmbeddedBackend&) = delete;
    EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

    // Starts the server and points BackendSettings (account service and geolocation) and the content
    // file store at it. False, with an error logged, when the server does not start; nothing is pointed
    // anywhere then.
    bool Start(const std::filesystem::path& dataFolder, const std::filesystem::path& contentFolder);
    void Stop();
    int Port() const { return port_; }
    // Logs how many content files the file store sent in this run ("Content files downloaded: N") and
    // the game-service calls the login sync made and the replays it stored ("Replays stored by the game
    // service: N").
    void LogRunSummary() const;

private:
    std::unique_ptr<backend::Backend> server_;
    int port_ = 0;
};

}  // namespace mx::app
