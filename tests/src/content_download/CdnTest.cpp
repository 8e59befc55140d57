/*
 * Runs the CDN service against a local backend: finding its host, downloading single files,
 * reading the manifest and bringing a mirror folder up to date. A test writes files to the
 * backend's content folder, connects the service through the game service's configuration, starts
 * a transfer and pumps frames until a callback, event or request shows the result. The backend's
 * request list then tells what was really fetched, and the persistent folder what was kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/codec/Md5.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/Files.h"
#include "src/content/DebugConfigs.h"
#include "src/content/download/BundleServerLoader.h"
#include "tests/src/content_download/DownloadFixture.h"
#include "tools/backend/ContentStore.h"

namespace mx::test {
namespace {

class CdnTest : public DownloadFixture {
protected:
    // The base set-up comes first because it starts the backend and points the settings at it. A
    // fatal assertion here keeps the test body from running with a null service.
    void SetUp() override {
        DownloadFixture::SetUp();
        cdn_ = CDNService::Instance();
        ASSERT_NE(cdn_, nullptr);
    }

    std::vector<std::string> CdnPaths() const {
        std::vector<std::string> out;
        for (const auto& r : server_->Requests()) {
            // rfind with position 0 matches only at the start of the path. Requests such as
            // /config or /files/... are left out, so the tests can compare the whole list.
            if (r.path.rfind("/3/", 0) == 0) out.push_back(r.path);
        }
        return out;
    }

    CDNService* cdn_ = nullptr;
};

TEST_F(CdnTest, TheHostComesFromTheGameServiceConfiguration) {
    // The fixture has already stored the game service's address, but the host stays unknown until
    // ConnectCdn has the configuration fetched.
    EXPECT_FALSE(cdn_->IsHostReady());
    ConnectCdn();
    EXPECT_EQ(cdn_->_downloadHost, server_->BaseUrl());
    EXPECT_EQ(cdn_->GetManifestUrl(), server_->BaseUrl() + "/3/manifest.json");
    // A store path gives the same form of address with or without its leading slash: one slash
    // stands between the version and the path.
    EXPECT_EQ(cdn_->GetFileUrl("/assetbundles/android/levels/track_a"),
              server_->BaseUrl() + "/3/assetbundles/android/levels/track_a");
    EXPECT_EQ(cdn_->GetFileUrl("json/x.json"), server_->BaseUrl() + "/3/json/x.json");

    server_->Script("GET", "/config", Answer(200, "not json"), 1);
    ProfileServerCommands::AssignGameServiceUrl(base_);
    // The host is expected to stay as it is, so there is no change to wait for; Settle lets the
    // reply arrive and be handled before the check.
    Settle();
    EXPECT_EQ(cdn_->_downloadHost, server_->BaseUrl()) << "an unreadable configuration keeps the host";
    server_->Script("GET", "/config", Answer(200, "{}"), 1);
    ProfileServerCommands::AssignGameServiceUrl(base_);
    Pump([&] { return !cdn_->IsHostReady(); });
    EXPECT_FALSE(cdn_->IsHostReady()) << "a configuration without a host empties it";
}

TEST_F(CdnTest, AFileWaitsForTheHostThenLandsAtItsStorePathWithProgressReports) {
    WriteContent("assetbundles/android/levels/track_a", std::string(5000, 'x'));
    std::vector<TransferProgressReport> reports;
    bool ok = false;
    cdn_->Download(
        "/assetbundles/android/levels/track_a", [&](const TransferProgressReport& r) { reports.push_back(r); },
        [&] { ok = true; }, [](const std::string&) {}, std::make_shared<VantraCancelationToken>());
    // The download is held back, not failed: three seconds pass without a request, and the same
    // call completes once the host is known.
    Advance(3.0f);
    EXPECT_TRUE(CdnPaths().empty()) << "no host yet";
    ConnectCdn();
    ASSERT_TRUE(Pump([&] { return ok; }));
    EXPECT_EQ(CdnPaths(), (std::vector<std::string>{"/3/assetbundles/android/levels/track_a"}));
    EXPECT_EQ(ReadPersistent("assetbundles/android/levels/track_a"), std::string(5000, 'x'));
    // The first and last reports both carry speed 0, and progress is a percentage that ends at
    // 100.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_DOUBLE_EQ(reports.front().bytesPerSecondSpeed, 0.0);
    EXPECT_FLOAT_EQ(reports.back().progress, 100.0f);
    EXPECT_DOUBLE_EQ(reports.back().bytesPerSecondSpeed, 0.0);
}

TEST_F(CdnTest, FailuresCancellationsAndHostilePathsReachTheErrorCallback) {
    ConnectCdn();
    std::vector<std::string> errors;
    const auto onError = [&](const std::string& e) { errors.push_back(e); };
    cdn_->Download(
        "/assetbundles/android/levels/none", {}, [] {}, onError, nullptr);
    auto token = std::make_shared<VantraCancelationToken>();
    // The token is cancelled before the download starts, and the file does exist on the server, so
    // the cancellation is what must cause this error.
    token->Cancel();
    WriteContent("assetbundles/android/levels/track_a", "bytes");
    cdn_->Download(
        "/assetbundles/android/levels/track_a", {}, [] {}, onError, token);
    // Two steps up from assetbundles end one level above the root the path is joined to, so the
    // file would land beside that root.
    cdn_->Download(
        "/assetbundles/../../escape", {}, [] {}, onError, nullptr);
    // The errors may come in any order, so the test waits for their number. The result of Pump is
    // not needed, since the next line reports a wrong count.
    Pump([&] { return errors.size() == 3; });
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(persistent_ / "assetbundles/android/levels/track_a"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "escape"));
}

TEST_F(CdnTest, SizesComeFromTheManifest) {
    // The name "a" is listed twice on purpose. A single lookup takes the first entry, 10. A list
    // adds up each manifest entry whose name it contains: 10 + 99 for "a" and 5 for "c" give 114.
    // Naming "b" twice still gives 20, and an unknown name adds 0.
    cdn_->_manifest.entries = {{"a", 10, ""}, {"b", 20, ""}, {"a", 99, ""}, {"c", 5, ""}};
    EXPECT_EQ(cdn_->GetSize("a"), 10);
    EXPECT_EQ(cdn_->GetSize("missing"), 0);
    EXPECT_EQ(cdn_->GetSize(std::vector<std::string>{"a", "a", "c", "missing"}), 10 + 99 + 5);
    EXPECT_EQ(cdn_->GetSize(std::vector<std::string>{"b", "b"}), 20);
    EXPECT_EQ(cdn_->GetSize(std::vector<std::string>{}), 0);
}

TEST_F(CdnTest, TheFileHashIsTheHashOfNameVersionAndLength) {
    // The contents play no part in this hash, so two files of the same name, version and length
    // count as equal. Client and backend must build the string alike, or unchanged files would
    // look different.
    EXPECT_EQ(CDNService::FileHash("assetbundles/x", "3", 1024), engine::codec::Md5::HexLower("assetbundles/x:3:1024"));
    EXPECT_EQ(CDNService::FileHash("assetbundles/x", "3", 1024),
              backend::ContentStore::FileHash("assetbundles/x", "3", 1024));
}

TEST_F(CdnTest, TheManifestIsFetchedThroughItsLoaderAndBecomesTheCurrentOne) {
    WriteContent("assetbundles/android/levels/track_a", "12345");
    // The file was written after the backend started, so its content is scanned again before the
    // manifest is asked for.
    ASSERT_TRUE(server_->RescanContent());
    ConnectCdn();
    BusLog<QueueItemComplete> completes;
    cdn_->Download();
    ASSERT_TRUE(Pump([&] { return !completes.events.empty(); }));
    ASSERT_EQ(cdn_->CurrentManifest().entries.size(), 1u);
    // The size is the length of "12345", which shows that the fetched manifest is the one now used
    // for lookups.
    EXPECT_EQ(cdn_->GetSize("assetbundles/android/levels/track_a"), 5);
    EXPECT_TRUE(engine::storage::Files::FileExists(persistent_ / "json/manifest.json"));
}

TEST_F(CdnTest, ACorruptManifestIsAFailureAndTheStoredOneStays) {
    ConnectCdn();
    const std::string stored = R"({"version":"3","entries":[{"filename":"kept","size":7,"hash":"h"}]})";
    engine::storage::Files::WriteAllText(persistent_ / "json/manifest.json", stored);
    // The status is 200 and the JSON stops inside a key, so the failure has to come from checking
    // the contents and not from the transfer.
    server_->Script("GET", "/3/manifest.json", Answer(200, R"({"version":"3","entries":[{"filen)"));
    BusLog<DownloadDone> done;
    AnnouncedRecords announced;
    cdn_->Download();
    Pump([&] { return !done.events.empty(); });
    ASSERT_FALSE(done.events.empty());
    EXPECT_TRUE(done.events[0].IsError);
    EXPECT_EQ(announced.count, 0);
    // The stored manifest must be the same text as before: a refused reply may not replace or
    // shorten it.
    EXPECT_EQ(ReadPersistent("json/manifest.json"), stored);
    EXPECT_EQ(LoadersQueue::Instance()->QueueCount(), 1) << "it waits for its retry";
}

TEST_F(CdnTest, WithTheCdnSwitchBundlesComeFromTheCdnAndTheirSizeFromTheManifest) {
    DebugConfigs::Instance()->_isCDN = true;
    WriteContent("assetbundles/android/levels/track_a", std::string(300, 'b'));
    // The manifest is set directly, so the size is known without a manifest request and the bundle
    // is the one CDN path expected below.
    cdn_->_manifest.entries = {{"assetbundles/android/levels/track_a", 300, ""}};
    ConnectCdn();
    auto bundle = std::make_shared<ServerLoaders::BundleServerLoader>("2", "track_a", "main3", nullptr, false);
    EXPECT_EQ(bundle->GetSize(), 300);
    BusLog<QueueItemComplete> completes;
    LoadersQueue::Instance()->Add(bundle);
    ASSERT_TRUE(Pump([&] { return !completes.events.empty(); }));
    EXPECT_EQ(CdnPaths(), (std::vector<std::string>{"/3/assetbundles/android/levels/track_a"}));
    EXPECT_TRUE(StoreRequests().empty());
    EXPECT_EQ(ReadPersistent("assetbundles/android/levels/track_a"), std::string(300, 'b'));
}

TEST_F(CdnTest, CheckForUpdatesFetchesOnlyTheMirrorFilesThatDiffer) {
    WriteContent("same.txt", "1234");
    WriteContent("sub/changed.bin", "new contents");
    WriteContent("fresh.txt", "new file");
    ASSERT_TRUE(server_->RescanContent());
    const auto mirror = persistent_ / "cdn_mirror" / "3";
    // Three cases follow. same.txt has 4 characters on both sides and is skipped although the text
    // differs; sub/changed.bin has 12 on the server against 3 here and is fetched; fresh.txt has
    // no local copy and is fetched.
    engine::storage::Files::WriteAllText(mirror / "same.txt", "abcd");  // same length: same hash
    engine::storage::Files::WriteAllText(mirror / "sub/changed.bin", "old");
    engine::storage::Files::WriteAllText(mirror / "same.txt.meta", "ignored");
    ConnectCdn();
    server_->ClearRequests();
    engine::LogCapture log;
    cdn_->CheckForUpdates("3");
    // This waits for the manifest and the two files to be requested; Settle then lets the
    // transfers finish, so the mirror can be read.
    Pump([&] { return CdnPaths().size() >= 3; });
    Settle();
    std::vector<std::string> paths = CdnPaths();
    // Sorting keeps the test free of the order in which the files are requested.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/3/fresh.txt", "/3/manifest.json", "/3/sub/changed.bin"}));
    EXPECT_EQ(engine::storage::Files::ReadAllText(mirror / "sub/changed.bin"), "new contents");
    EXPECT_EQ(engine::storage::Files::ReadAllText(mirror / "fresh.txt"), "new file");
    EXPECT_EQ(engine::storage::Files::ReadAllText(mirror / "same.txt"), "abcd");
    EXPECT_TRUE(log.Contains("Local and server versions of the file are equals: same.txt"));
    EXPECT_TRUE(log.Contains("Server versions of the file is changed, download started: sub/changed.bin"));
}

TEST_F(CdnTest, CheckForUpdatesRefusesManifestNamesThatLeaveTheMirror) {
    ConnectCdn();
    server_->Script(
        "GET", "/3/manifest.json",
        Answer(200, R"({"version":"3","entries":[{"filename":"../../../escape.txt","size":1,"hash":"x"}]})"));
    engine::LogCapture log;
    cdn_->CheckForUpdates("3");
    // A refused entry makes no request, so the log line is the sign to wait for. Settle then gives
    // a download started by mistake time to show up in the request list.
    Pump([&] { return log.Contains("refused a manifest entry"); });
    Settle();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "refused a manifest entry"));
    EXPECT_EQ(CdnPaths(), (std::vector<std::string>{"/3/manifest.json"}));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "escape.txt"));
    EXPECT_FALSE(std::filesystem::exists(persistent_ / "escape.txt"));
}

}  // namespace
}  // namespace mx::test
