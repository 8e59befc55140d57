#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/account/profile/IUserIdSource.h"
#include "src/account/currency/IRefillBookkeeping.h"
#include "src/frame/order/IStartOrderPopups.h"
#include "src/frame/order/IOrderProfile.h"
#include "tests/support/ServiceNeighbours.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/web/WebRequestSystem.h"
#include "src/content/download/FileStoreClient.h"
#include "src/content/download/FileStoreSettings.h"
#include "src/content/download/LoadersQueue.h"
#include "src/content/holders/BundleUnpacker.h"
#include "src/content/holders/LoadedMainJson.h"
#include "src/frame/AllServices.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/order/OrderActions.h"
#include "tools/backend/Backend.h"
#include "tools/bundler/src/ContentBundler.h"
#include "tests/support/ContentFolders.h"
#include "tests/support/TestFolders.h"
#include "tests/support/Frames.h"
#include "tests/support/BusLog.h"
#include "tests/support/LocalBackend.h"

namespace mx::test {

// A running engine on fresh persistent and shipped-data folders; optionally the local backend on a
// free loopback port serving a content folder as the file store, with the download front end pointed
// at it.
class HoldersFixture : public ContentFolders {
protected:
    HoldersFixture() : ContentFolders("mx_holders_") {}

    void SetUp() override {
        ContentFolders::SetUp();
        LoadedMainJson::ResetProviders();
        FileStoreClient::Kill();
        OrderActions::ResetRunState();
        AllServices::Container().RegisterSingle<IMenuSceneLoader>(std::make_shared<TutorialsDone>());
        // The start-game order's neighbours these suites do without.
        test::RegisterNone<IOrderProfile, IStartOrderPopups, IUserIdSource, IRefillBookkeeping>();
    }

    void TearDown() override {
        FileStoreClient::Kill();
        runtime_.reset();
        // Whatever a failed case left open is closed, so cases never share an open bundle.
        BundleUnpacker::CloseUnused();
        if (server_) server_->Stop();
        server_.reset();
        engine::storage::PlayerPrefs::Close();
        FileStoreSettings::Reset();
        LoadedMainJson::ResetProviders();
        AllServices::Container().Clear();
        ContentFolders::TearDown();
    }

    void StartBackend(const std::filesystem::path& contentFolder) {
        backend::BackendOptions options;
        options.content_folder = contentFolder;
        server_ = test::StartLocalBackend(folder_, options);
        const int port = server_->Port();
        ASSERT_NE(port, 0) << server_->LastError();
        FileStoreSettings fileStore;
        fileStore.baseUrl = "http://127.0.0.1:" + std::to_string(port) + "/files";
        FileStoreSettings::Set(fileStore);
    }

    // Frames until `done` holds; waits on the network cost no game time.
    bool Pump(const std::function<bool()>& done, int maxFrames = 4000) {
        return PumpFramesNetworkFree(*runtime_, done, maxFrames);
    }

    // Game time passes at 60 frames a second.
    void Advance(float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) runtime_->Step(1.0f / 60.0f);
    }

    void Write(const std::filesystem::path& root, const std::string& relative, const std::string& text) {
        ASSERT_TRUE(engine::storage::Files::WriteAllText(root / relative, text));
    }

    // A bundle built by the content tool from a folder of text assets, named like the output file.
    void BuildBundle(const std::filesystem::path& output, const std::vector<std::string>& assetNames) {
        const auto source = folder_ / ("bundle_src_" + output.filename().string());
        std::filesystem::remove_all(source);
        for (const auto& asset : assetNames) Write(source, asset + ".txt", asset);
        tools::bundler::BundleBuildReport report;
        ASSERT_TRUE(tools::bundler::BuildBundle(source, output, {}, report))
            << (report.errors.empty() ? "" : report.errors.front());
    }
    std::filesystem::path BundlePath(const std::filesystem::path& root, const std::string& name) const {
        return root / "assetbundles/android/levels" / name;
    }

    std::unique_ptr<backend::Backend> server_;
};

}  // namespace mx::test
