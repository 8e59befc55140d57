/*
 * Runs the loaders queue with real loaders against a local server, and with servers that stall. A
 * test writes content for the server, queues loaders and pumps until the queue is empty, then
 * compares the requests the server saw, the records announced on the bus and the files in
 * persistent storage. Server, settings and client are shared by the steps of a test, so content
 * and addresses are set before the download that should use them. Time-outs and freezes are
 * reached by advancing game time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "src/content/download/BundleServerLoader.h"
#include "tests/src/content_download/DownloadFixture.h"

namespace mx::test {
namespace {

// The queue over the real transports against the local backend.
class QueueDownloadTest : public DownloadFixture {
protected:
    // The fixture is set up before the queue is fetched, and a failed assertion here keeps the
    // test body from running with a null queue.
    void SetUp() override {
        DownloadFixture::SetUp();
        queue_ = LoadersQueue::Instance();
        ASSERT_NE(queue_, nullptr);
    }

    static std::shared_ptr<ServerLoaders::BundleServerLoader> Bundle(const std::string& name,
                                                                     const std::string& group) {
        return std::make_shared<ServerLoaders::BundleServerLoader>("1", name, group, nullptr, false);
    }

    // True means the queue became empty, not that the downloads succeeded: items that were given
    // up leave it too. Tests therefore check the files or requests afterwards.
    bool Drained() {
        return Pump([&] { return queue_->QueueCount() == 0; });
    }

    LoadersQueue* queue_ = nullptr;
};

// Items are added nearly in reverse, division first and main1 last, so the expected request order
// can only come from the queue's grouping.
TEST_F(QueueDownloadTest, AFreshInstallDownloadsEverythingInGroupOrder) {
    WriteContent("json/mx_main_json.json", TextsJson("versions", 1));
    WriteContent("json/mx_texts.json", TextsJson("texts", 1));
    WriteContent("json/mx_shop_v2.json", TextsJson("shop", 1));
    WriteContent("assetbundles/android/levels/track_a", "bundle a");
    WriteContent("assetbundles/android/levels/d1_track", "division bundle");
    // The files are written before the rescan and the CDN connection; the manifest is later
    // expected to list all five of them.
    ASSERT_TRUE(server_->RescanContent());
    ConnectCdn();

    BusLog<QueueItemComplete> completes;
    AnnouncedRecords announced;
    queue_->Pause();
    queue_->Add(Bundle("d1_track", "division_1"));
    queue_->Add(Bundle("track_a", "main3"));
    queue_->Add(TextsLoader("mx_texts", "main2"));
    // The service's own manifest loader is queued like the others. It takes its place in main2 by
    // the order of adding, between the texts and the shop.
    auto manifest = CDNService::Instance()->_jsonServerLoader;
    queue_->Add(manifest);
    queue_->Add(TextsLoader("mx_shop_v2", "main2"));
    queue_->Add(TextsLoader("mx_main_json", "main1", 0.4f));
    // Forgets what was requested while connecting, so the path list below starts with the queue's
    // first download.
    server_->ClearRequests();
    queue_->Resume();
    ASSERT_TRUE(Drained());

    std::vector<std::string> groups;
    for (const auto& e : completes.events) groups.push_back(e.LoadGroup);
    EXPECT_EQ(groups, (std::vector<std::string>{"main1", "main2", "main2", "main2", "main3", "division_1"}));
    std::vector<std::string> paths;
    for (const auto& r : server_->Requests()) paths.push_back(r.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/files/json/mx_main_json.json", "/files/json/mx_texts.json",
                                               "/3/manifest.json", "/files/json/mx_shop_v2.json",
                                               "/files/assetbundles/android/levels/track_a",
                                               "/files/assetbundles/android/levels/d1_track"}));
    std::vector<std::string> titles;
    for (const auto& r : announced.records) titles.push_back(r.title);
    // Six items complete but three records are announced, those of the text files; the manifest
    // and the bundles add none.
    EXPECT_EQ(titles, (std::vector<std::string>{"versions", "texts", "shop"}));
    EXPECT_EQ(CDNService::Instance()->CurrentManifest().entries.size(), 5u);
    EXPECT_EQ(ReadPersistent("assetbundles/android/levels/d1_track"), "division bundle");
}

// The start delay is 0.4 seconds: after 0.35 no request has been made, and draining the queue then
// yields exactly one.
TEST_F(QueueDownloadTest, TheVersionListWaitsItsStartDelayBeforeAsking) {
    WriteContent("json/mx_main_json.json", TextsJson("versions", 1));
    queue_->Add(TextsLoader("mx_main_json", "main1", 0.4f));
    Advance(0.35f);
    EXPECT_TRUE(StoreRequests().empty());
    ASSERT_TRUE(Drained());
    EXPECT_EQ(StoreRequests().size(), 1u);
}

TEST_F(QueueDownloadTest, AnOutOfDateFileIsFetchedAgainAndAnUpToDateOneIsNot) {
    WriteContent("json/mx_texts.json", TextsJson("texts", 1));
    WriteContent("json/mx_shop_v2.json", TextsJson("shop", 1));
    queue_->Add(TextsLoader("mx_texts", "main2"));
    queue_->Add(TextsLoader("mx_shop_v2", "main2"));
    ASSERT_TRUE(Drained());

    // The client is dropped between the rounds, yet the shop file is still answered with 304
    // below, so what makes that request conditional outlives the client.
    FileStoreClient::Kill();
    WriteContent("json/mx_texts.json", TextsJson("texts", 2));
    server_->ClearRequests();
    AnnouncedRecords announced;
    queue_->Add(TextsLoader("mx_texts", "main2"));
    queue_->Add(TextsLoader("mx_shop_v2", "main2"));
    ASSERT_TRUE(Drained());
    EXPECT_EQ(StoreRequests(), (std::vector<std::pair<std::string, int>>{{"/files/json/mx_texts.json", 200},
                                                                         {"/files/json/mx_shop_v2.json", 304}}));
    // The unchanged file is announced as well, from its stored copy with version 1, so listeners
    // get a record whether or not a body was transferred.
    ASSERT_EQ(announced.records.size(), 2u);
    EXPECT_EQ(announced.records[0].version, 2);
    EXPECT_EQ(announced.records[1].version, 1);
}

TEST_F(QueueDownloadTest, AFailingFileIsRetriedAtTheEndOfTheQueue) {
    WriteContent("json/mx_texts.json", TextsJson("texts", 1));
    WriteContent("json/mx_shop_v2.json", TextsJson("shop", 1));
    // The scripted answer is used twice, then the real file is served. The failure limit must stay
    // above two for this item to get that far.
    server_->Script("GET", "/files/json/mx_texts.json", Answer(503, "{}"), 2);
    auto texts = TextsLoader("mx_texts", "main2");
    // Pausing lets both items be queued before the first request, so the shop file is there to go
    // ahead once the texts fail.
    queue_->Pause();
    queue_->Add(texts);
    queue_->Add(TextsLoader("mx_shop_v2", "main2"));
    queue_->Resume();
    ASSERT_TRUE(Drained());
    EXPECT_EQ(StoreRequests(), (std::vector<std::pair<std::string, int>>{{"/files/json/mx_texts.json", 503},
                                                                         {"/files/json/mx_shop_v2.json", 200},
                                                                         {"/files/json/mx_texts.json", 503},
                                                                         {"/files/json/mx_texts.json", 200}}));
    // Three requests but two tries, because the counter rises on failures and the last request
    // succeeded.
    EXPECT_EQ(texts->DownloadTries(), 2);
    EXPECT_EQ(ReadPersistent("json/mx_texts.json"), TextsJson("texts", 1));
}

// A 404 is retried like other failures up to the queue's limit, and the missing file doesn't keep
// the shop file behind it from being stored.
TEST_F(QueueDownloadTest, AFileTheStoreDoesNotHaveIsAskedForABoundedNumberOfTimes) {
    WriteContent("json/mx_shop_v2.json", TextsJson("shop", 1));
    BusLog<QueueItemComplete> completes;
    queue_->Add(TextsLoader("mx_texts", "main2"));
    queue_->Add(TextsLoader("mx_shop_v2", "main2"));
    ASSERT_TRUE(Drained());
    int asked = 0;
    for (const auto& [path, status] : StoreRequests()) {
        if (path != "/files/json/mx_texts.json") continue;
        ++asked;
        EXPECT_EQ(status, 404);
    }
    EXPECT_EQ(asked, LoadersQueue::kMaxDownloadFailures);
    EXPECT_EQ(completes.events.size(), 2u) << "the given-up file counts as done for its group";
    EXPECT_EQ(ReadPersistent("json/mx_shop_v2.json"), TextsJson("shop", 1));
}

TEST_F(QueueDownloadTest, ACorruptDownloadIsAFailureAndTheStoredCopyStays) {
    WriteShipped("json/mx_texts.json", TextsJson("shipped", 0));
    WriteContent("json/mx_texts.json", TextsJson("texts", 1));
    queue_->Add(TextsLoader("mx_texts", "main2"));
    ASSERT_TRUE(Drained());

    // The JSON breaks off inside a string, so the transfer itself works and the failure comes from
    // reading the content.
    WriteContent("json/mx_texts.json", R"({"title":"tex)");
    AnnouncedRecords announced;
    BusLog<QueueItemComplete> completes;
    auto texts = TextsLoader("mx_texts", "main2");
    queue_->Add(texts);
    // Waits for two failures and not for an empty queue, since the item has to be still queued
    // when the file is repaired below. This needs a failure limit above two.
    ASSERT_TRUE(Pump([&] { return texts->DownloadTries() >= 2; }));
    EXPECT_TRUE(announced.records.empty()) << "neither the shipped copy nor anything else is announced";
    EXPECT_TRUE(completes.events.empty());
    EXPECT_EQ(ReadPersistent("json/mx_texts.json"), TextsJson("texts", 1));

    // Nothing is added again: the item still waiting for its retry picks up the repaired file and
    // announces version 2.
    WriteContent("json/mx_texts.json", TextsJson("texts", 2));
    ASSERT_TRUE(Drained());
    ASSERT_EQ(announced.records.size(), 1u);
    EXPECT_EQ(announced.records[0].version, 2);
}

TEST_F(QueueDownloadTest, OfflineTheCachedCopyCompletesTheItem) {
    WriteContent("json/mx_texts.json", TextsJson("texts", 1));
    queue_->Add(TextsLoader("mx_texts", "main2"));
    ASSERT_TRUE(Drained());
    FileStoreSettings unreachable = FileStoreSettings::Current();
    // Nothing is expected to answer at this address, so a copy can only come from storage. The
    // reachability flag is set as well, so both signs of being offline agree.
    unreachable.baseUrl = "http://127.0.0.1:1/files";
    FileStoreSettings::Set(unreachable);
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);

    AnnouncedRecords announced;
    queue_->Add(TextsLoader("mx_texts", "main2"));
    queue_->Add(TextsLoader("mx_never_downloaded", "main2"));
    // Names the item that has to remain, because a count of one alone would not tell which of the
    // two had completed.
    ASSERT_TRUE(Pump([&] { return queue_->Contains("mx_never_downloaded", "main2") && queue_->QueueCount() == 1; }));
    ASSERT_EQ(announced.records.size(), 1u);
    EXPECT_EQ(announced.records[0].title, "texts");
    // Gives the download attempt behind the cached copy time to fail, so the count below would
    // show a late second announcement.
    Settle();
    EXPECT_EQ(announced.records.size(), 1u) << "the failed download after the cached copy changes nothing";
}

TEST_F(QueueDownloadTest, AStalledStoreTripsTheInactivityTimeOutAndThenTheWatchdog) {
    StalledServer stalled;
    FileStoreSettings settings = FileStoreSettings::Current();
    settings.baseUrl = stalled.Url() + "/files";
    FileStoreSettings::Set(settings);
    BusLog<DownloadDone> done;
    BusLog<QueueItemsProgressFreeze> freezes;
    auto texts = TextsLoader("mx_texts", "main2");
    queue_->Add(texts);

    // The two steps bracket the inactivity limit: nothing is reported at 9.8 seconds, and the
    // error is there at 10.2.
    Advance(9.8f);
    EXPECT_TRUE(done.events.empty());
    Advance(0.4f);
    ASSERT_EQ(done.events.size(), 1u);
    EXPECT_TRUE(done.events[0].IsError);
    EXPECT_EQ(texts->DownloadTries(), 1);
    EXPECT_FALSE(texts->IsDownloading()) << "the retry waits out its delay";
    Advance(LoadersQueue::kFirstRetryDelay);
    EXPECT_TRUE(texts->IsDownloading());

    // The second attempt is 8.9 seconds old here and 9.5 after the next step, still short of the
    // inactivity limit seen above, so the pause comes from the watchdog and not from another
    // time-out.
    Advance(8.9f);
    EXPECT_TRUE(freezes.events.empty());
    Advance(0.6f);
    ASSERT_EQ(freezes.events.size(), 1u);
    EXPECT_TRUE(queue_->IsPause);

    // The store answers again: the reload kills the stalled transfer and the retry gets the file.
    WriteContent("json/mx_texts.json", TextsJson("texts", 1));
    // The working address is restored before the reload, because the retry has to reach the server
    // that answers. The reload is needed to lift the pause; a paused queue would start nothing.
    settings.baseUrl = base_ + "/files";
    FileStoreSettings::Set(settings);
    queue_->KillDropAsync();
    ASSERT_TRUE(Drained());
    EXPECT_EQ(ReadPersistent("json/mx_texts.json"), TextsJson("texts", 1));
}

TEST_F(QueueDownloadTest, AStalledCdnHasNoTimeOutButTheWatchdogStopsTheQueue) {
    StalledServer stalled;
    // The host is replaced before the download starts, so the manifest request goes to the server
    // that stalls.
    CDNService::Instance()->_downloadHost = stalled.Url();
    BusLog<DownloadDone> done;
    BusLog<QueueItemsProgressFreeze> freezes;
    engine::LogCapture log;
    CDNService::Instance()->Download();
    // Fifteen seconds is well past the limit at which a stalled store download fails, so a
    // time-out applied to the CDN would show up here.
    Advance(15.0f);
    // The service's start reads the stored manifest (there is none) while the download runs: that
    // read does not count as the download's failure.
    EXPECT_FALSE(log.Contains("Download queue: \"manifest\" failed"));
    EXPECT_TRUE(done.events.empty()) << "a CDN request is never timed out by inactivity";
    // Brings the total to 20.5 seconds, past the freeze limit. The freeze pauses the queue but
    // leaves the request open, so there is still no done event.
    Advance(5.5f);
    EXPECT_EQ(freezes.events.size(), 1u);
    EXPECT_TRUE(done.events.empty());

    queue_->KillDropAsync();
    Advance(0.1f);
    ASSERT_EQ(done.events.size(), 1u) << "the reload aborts the request";
    EXPECT_TRUE(done.events[0].IsError);
}

}  // namespace
}  // namespace mx::test
