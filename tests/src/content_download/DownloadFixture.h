#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/frame/order/IStartOrderPopups.h"
#include "src/frame/order/IOrderProfile.h"
#include "tests/support/ServiceNeighbours.h"
#include "engine/core/Application.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/web/WebRequestSystem.h"
#include "src/account/ProfileServerCommands.h"
#include "src/content/download/AssetDownloadManager.h"
#include "src/content/download/CDNService.h"
#include "src/content/download/FileStoreClient.h"
#include "src/content/download/FileStoreSettings.h"
#include "src/content/download/LoadersQueue.h"
#include "src/frame/AllServices.h"
#include "src/frame/BusEvents.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/order/OrderActions.h"
#include "tests/src/content_download/TestRecords.h"
#include "tools/backend/Backend.h"
#include "tests/support/ContentFolders.h"
#include "tests/support/TestFolders.h"
#include "tests/support/Frames.h"
#include "tests/support/BusLog.h"
#include "tests/support/LocalBackend.h"

namespace mx::test {

// The records announced with LoadServerSuccess, as copies of the test record (null entries skipped).
class AnnouncedRecords {
public:
    AnnouncedRecords() {
        listener_ = EventManager::EventDelegate<LoadServerSuccess>::Lambda([this](const LoadServerSuccess& e) {
            ++count;
            if (const auto* record = dynamic_cast<const TextsRecord*>(e.Loadable)) records.push_back(*record);
        });
        EventManager::Instance().AddListener<LoadServerSuccess>(listener_);
    }
    ~AnnouncedRecords() { EventManager::Instance().RemoveListener<LoadServerSuccess>(listener_); }
    AnnouncedRecords(const AnnouncedRecords&) = delete;
    AnnouncedRecords& operator=(const AnnouncedRecords&) = delete;

    int count = 0;
    std::vector<TextsRecord> records;

private:
    EventManager::EventDelegate<LoadServerSuccess> listener_;
};

// A server that takes connections and never answers: every request to it hangs.
class StalledServer {
public:
    StalledServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 64);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~StalledServer() { ::close(fd_); }
    StalledServer(const StalledServer&) = delete;
    StalledServer& operator=(const StalledServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A running engine on fresh persistent and shipped-data folders, the local backend on a free loopback
// port serving a fresh content folder as file store and CDN, and the download front end pointed at it.
class DownloadFixture : public ContentFolders {
protected:
    DownloadFixture() : ContentFolders("mx_download_") {}

    void SetUp() override {
        ContentFolders::SetUp();
        FileStoreClient::Kill();
        OrderActions::ResetRunState();
        tutorials_ = std::make_shared<TutorialsDone>();
        AllServices::Container().RegisterSingle<IMenuSceneLoader>(tutorials_);
        test::RegisterNone<IOrderProfile, IStartOrderPopups>();  // the start-game order's neighbours
        if (withBackend_) StartBackend();
    }

    void TearDown() override {
        FileStoreClient::Kill();
        runtime_.reset();
        if (server_) server_->Stop();
        server_.reset();
        engine::storage::PlayerPrefs::Close();
        FileStoreSettings::Reset();
        ProfileServerCommands::_сonnectionServerGame.clear();
        AllServices::Container().Clear();
        ContentFolders::TearDown();
    }

    void StartBackend() {
        backend::BackendOptions options;
        options.content_folder = content_;
        options.file_store_token = fileStoreToken_;
        server_ = test::StartLocalBackend(folder_, options);
        port_ = server_->Port();
        ASSERT_NE(port_, 0) << server_->LastError();
        base_ = "http://127.0.0.1:" + std::to_string(port_);
        FileStoreSettings fileStore;
        fileStore.baseUrl = base_ + "/files";
        fileStore.accessToken = fileStoreToken_;
        FileStoreSettings::Set(fileStore);
        ProfileServerCommands::_сonnectionServerGame = base_;
    }

    // The CDN learns its host from the game service, as at start-up.
    void ConnectCdn() {
        CDNService* cdn = CDNService::Instance();
        ProfileServerCommands::AssignGameServiceUrl(base_);
        ASSERT_TRUE(Pump([cdn] { return cdn->IsHostReady(); }));
    }

    // Frames until `done` holds. Network waits cost no game time (frames of length 0 while a transfer
    // runs), so only the game's own delays move the virtual clock.
    bool Pump(const std::function<bool()>& done, int maxFrames = 4000) {
        return PumpFramesNetworkFree(*runtime_, done, maxFrames);
    }

    // Every transfer has finished and the frames after it have run.
    void Settle() {
        auto& web = runtime_->GetSystem<engine::web::WebRequestSystem>();
        Pump([&] { return web.activeCount() == 0; });
        for (int i = 0; i < 3; ++i) runtime_->Step(1.0f / 60.0f);
    }

    // Game time passes at 60 frames a second (transfers poll as usual).
    void Advance(float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) runtime_->Step(1.0f / 60.0f);
    }

    void WriteContent(const std::string& relative, const std::string& text) {
        ASSERT_TRUE(engine::storage::Files::WriteAllText(content_ / relative, text));
    }
    void WriteShipped(const std::string& relative, const std::string& text) {
        ASSERT_TRUE(engine::storage::Files::WriteAllText(shipped_ / relative, text));
    }
    std::string ReadPersistent(const std::string& relative) const {
        return engine::storage::Files::ReadAllText(persistent_ / relative).value_or("<missing>");
    }

    // Paths of the file-store requests the backend received, in order, with their statuses.
    std::vector<std::pair<std::string, int>> StoreRequests() const {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& r : server_->Requests()) {
            if (r.path.rfind("/files/", 0) == 0) out.emplace_back(r.path, r.status);
        }
        return out;
    }

    static backend::ScriptedReply Answer(int status, std::string body) {
        backend::ScriptedReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }

    bool withBackend_ = true;
    std::string fileStoreToken_;
    std::unique_ptr<backend::Backend> server_;
    std::shared_ptr<TutorialsDone> tutorials_;
    int port_ = 0;
    std::string base_;
};

// The same engine without a backend, for the queue's own rules.
class QueueFixture : public DownloadFixture {
protected:
    QueueFixture() { withBackend_ = false; }
};

}  // namespace mx::test
