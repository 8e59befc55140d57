/*
 * Downloads files and textures from the file store through the download manager and checks the
 * events raised, the requests sent and the copies left on disk. The local backend plays the store
 * and answers 200 with a body, or 304 when the client's copy is still current. The tests change
 * the content, the local copy, the settings or the reachability between two downloads and compare
 * the outcome. Two further tests need no engine: they parse the settings file and the index of
 * local copies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Files.h"
#include "src/content/download/FileStoreCache.h"
#include "tests/src/content_download/DownloadFixture.h"

namespace mx::test {
namespace {

class FileStoreTest : public DownloadFixture {
protected:
    // The store can no longer be reached (nothing listens on port 1).
    static void GoOffline() {
        // Starting from a copy of the current settings keeps the token, so the address is the one
        // thing that changes.
        FileStoreSettings unreachable = FileStoreSettings::Current();
        unreachable.baseUrl = "http://127.0.0.1:1/files";
        FileStoreSettings::Set(unreachable);
    }

    // One file-store download through the front end, to its end (success or failure).
    std::vector<DownloadDone> Fetch(const std::string& storePath, AssetDownloadManager::ContentCheck check = {}) {
        // The listener exists before the download starts, so an event raised during the call is
        // caught as well.
        BusLog<DownloadDone> done;
        AssetDownloadManager::Instance()->Download(storePath, {}, nullptr, DataStorage::Dropbox, std::move(check));
        Pump([&] { return !done.events.empty(); });
        // The extra frames let a late second event into the list, which is what makes the checks
        // for exactly one event meaningful. If no event comes before Pump gives up, the list is
        // empty, so a caller reading [0] relies on there being one.
        Settle();
        return done.events;
    }
};

TEST_F(FileStoreTest, AFileArrivesAtItsLowerCaseLocalPathAndIsAnnounced) {
    WriteContent("json/MixedCase.json", TextsJson("first", 1));
    BusLog<DownloadSuccess> arrived;
    const auto done = Fetch("/json/MixedCase.json");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_FALSE(done[0].IsError);
    EXPECT_EQ(done[0].FileName, "/json/MixedCase.json") << "events carry the store path as given";
    ASSERT_EQ(arrived.events.size(), 1u);
    EXPECT_EQ(ReadPersistent("json/mixedcase.json"), TextsJson("first", 1));
    // This check tells the two names apart only on a file system that distinguishes case.
    EXPECT_FALSE(std::filesystem::exists(persistent_ / "json/MixedCase.json"));
}

TEST_F(FileStoreTest, AnUnchangedFileIsNotFetchedAgainAndAChangedOneIs) {
    WriteContent("json/a.json", TextsJson("a", 1));
    WriteContent("json/b.json", TextsJson("b", 1));
    Fetch("/json/a.json");
    Fetch("/json/b.json");
    FileStoreClient::Kill();  // a later run: the client reads its record of the copies again
    // The change comes after both files were fetched and while no client is alive, so the new
    // client has to find it by asking the store.
    WriteContent("json/a.json", TextsJson("a", 2));
    server_->ClearRequests();

    EXPECT_FALSE(Fetch("/json/a.json")[0].IsError);
    EXPECT_FALSE(Fetch("/json/b.json")[0].IsError);
    const auto requests = StoreRequests();
    // Each file costs one request even when nothing changed. The store answers 304 for b.json and
    // the local copy stays; a.json is sent again with status 200.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], (std::pair<std::string, int>{"/files/json/a.json", 200}));
    EXPECT_EQ(requests[1], (std::pair<std::string, int>{"/files/json/b.json", 304}));
    EXPECT_EQ(ReadPersistent("json/a.json"), TextsJson("a", 2));
    EXPECT_EQ(ReadPersistent("json/b.json"), TextsJson("b", 1));
}

TEST_F(FileStoreTest, ACopyChangedBehindTheClientsBackIsFetchedWhole) {
    WriteContent("json/a.json", TextsJson("a", 1));
    Fetch("/json/a.json");
    // The file on the store is unchanged, so a request based on the old record could be answered
    // with 304 and leave the edited text in place. The client has to notice that its copy no
    // longer matches and ask for the whole file.
    engine::storage::Files::WriteAllText(persistent_ / "json/a.json", "edited locally");
    server_->ClearRequests();
    Fetch("/json/a.json");
    ASSERT_EQ(StoreRequests().size(), 1u);
    EXPECT_EQ(StoreRequests()[0].second, 200);
    EXPECT_EQ(ReadPersistent("json/a.json"), TextsJson("a", 1));
}

TEST_F(FileStoreTest, ARefusedDownloadLeavesTheEarlierCopyInPlace) {
    WriteContent("json/a.json", TextsJson("good", 1));
    Fetch("/json/a.json");
    // The transfer itself succeeds; it is the check passed to Fetch that turns down the cut-off
    // JSON. The new bytes must pass it before they replace the good copy.
    WriteContent("json/a.json", "{\"title\": \"trunc");
    const auto done = Fetch("/json/a.json", [](std::span<const std::uint8_t> bytes) {
        // The view looks at the downloaded bytes in place without copying them, so it is valid
        // only while the check runs.
        return TextsStrategy().Accepts(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    });
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].IsError);
    EXPECT_EQ(ReadPersistent("json/a.json"), TextsJson("good", 1));
}

TEST_F(FileStoreTest, MissingFilesAndServerErrorsAreFailures) {
    EXPECT_TRUE(Fetch("/json/none.json")[0].IsError);
    WriteContent("json/a.json", TextsJson("a", 1));
    // The error is scripted for one request. It leaves no file behind, and the next fetch gets the
    // real one, so a failure is not remembered.
    server_->Script("GET", "/files/json/a.json", Answer(500, "{}"), 1);
    EXPECT_TRUE(Fetch("/json/a.json")[0].IsError);
    EXPECT_FALSE(std::filesystem::exists(persistent_ / "json/a.json"));
    EXPECT_FALSE(Fetch("/json/a.json")[0].IsError);
}

TEST_F(FileStoreTest, OfflineTheLocalCopyServesAtOnceAndTheTriedDownloadFailsAfter) {
    WriteContent("json/a.json", TextsJson("a", 1));
    Fetch("/json/a.json");
    GoOffline();
    // Two separate things are switched: the settings make the request fail, and the reachability
    // flag makes the manager offer the local copy first.
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);

    BusLog<DownloadDone> done;
    BusLog<DownloadSuccess> arrived;
    AssetDownloadManager::Instance()->Download("/json/a.json", {}, nullptr, DataStorage::Dropbox);
    // One call gives two results, in this order: success from the local copy, then failure of the
    // download that was tried anyway. Listeners must cope with both for the same file.
    Pump([&] { return done.events.size() >= 2; });
    ASSERT_EQ(done.events.size(), 2u);
    EXPECT_FALSE(done.events[0].IsError);
    EXPECT_TRUE(done.events[1].IsError);
    EXPECT_EQ(arrived.events.size(), 1u);
    EXPECT_EQ(ReadPersistent("json/a.json"), TextsJson("a", 1));

    done.events.clear();
    AssetDownloadManager::Instance()->Download("/json/never.json", {}, nullptr, DataStorage::Dropbox);
    Pump([&] { return !done.events.empty(); });
    Settle();
    ASSERT_EQ(done.events.size(), 1u) << "offline without a local copy: one failure";
    EXPECT_TRUE(done.events[0].IsError);
}

TEST_F(FileStoreTest, OfflineWithTheSameFileOnTheStoreNoSecondSuccessComes) {
    WriteContent("json/a.json", TextsJson("a", 1));
    Fetch("/json/a.json");
    // Here the flag alone changes; the store still answers. The 304 confirms the copy that was
    // already announced, so no second success follows.
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    BusLog<DownloadDone> done;
    AssetDownloadManager::Instance()->Download("/json/a.json", {}, nullptr, DataStorage::Dropbox);
    Pump([&] { return !done.events.empty(); });
    Settle();
    ASSERT_EQ(done.events.size(), 1u);
    EXPECT_FALSE(done.events[0].IsError);
    ASSERT_FALSE(StoreRequests().empty());
    // The first fetch was answered with 200, so a 304 at the end of the list belongs to the second
    // download.
    EXPECT_EQ(StoreRequests().back().second, 304) << "the download was still tried";
}

TEST_F(FileStoreTest, HostileStorePathsAreRefusedWithoutARequest) {
    // The first two paths climb out of the store folder. The others hold an empty or "." segment
    // or name no file, and are refused although they would stay inside.
    for (const char* path : {"/json/../../escape.json", "/../outside", "/json//a.json", "/json/./a.json", "/"}) {
        const auto done = Fetch(path);
        ASSERT_EQ(done.size(), 1u) << path;
        EXPECT_TRUE(done[0].IsError) << path;
    }
    EXPECT_TRUE(StoreRequests().empty());
    EXPECT_FALSE(std::filesystem::exists(folder_ / "escape.json"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "outside"));
}

TEST_F(FileStoreTest, OnlyTheFileStoreIsServedByDownload) {
    WriteContent("json/a.json", TextsJson("a", 1));
    BusLog<DownloadDone> done;
    // Neither call raises an event, not even a failure, so a caller waiting for DownloadDone after
    // such a call would wait in vain.
    AssetDownloadManager::Instance()->Download("/json/a.json", {}, nullptr, DataStorage::CDN);
    AssetDownloadManager::Instance()->Download("/json/a.json", {}, nullptr, DataStorage::None);
    // There is nothing to wait for, so a second of game time is given in which a wrong event or
    // request could appear.
    Advance(1.0f);
    EXPECT_TRUE(done.events.empty());
    EXPECT_TRUE(StoreRequests().empty());
}

TEST_F(FileStoreTest, ATextureArrivesDecodedAndAFailureHasNone) {
    // Width and height differ, so swapping them would be noticed.
    auto image = engine::Texture2D::Create(3, 2);
    image->SetPixel(0, 0, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    const auto png = image->EncodeToPNG();
    ASSERT_TRUE(engine::storage::Files::WriteAllBytes(content_ / "sponsors/brand.png", png));
    // This file transfers without error but does not decode. It must count as a failure like the
    // missing one, and no copy of it may stay on disk.
    WriteContent("sponsors/broken.png", "not an image");

    BusLog<DownloadTextureDone> textures;
    auto* manager = AssetDownloadManager::Instance();
    for (const char* path : {"/sponsors/brand.png", "/sponsors/broken.png", "/sponsors/missing.png"}) {
        manager->DownloadTexture(path, {}, nullptr, DataStorage::Dropbox);
    }
    Pump([&] { return textures.events.size() == 3; });
    ASSERT_EQ(textures.events.size(), 3u);
    // The three downloads run side by side and may finish in any order, so each event is matched
    // by its file name.
    for (const auto& e : textures.events) {
        if (e.FileName == "/sponsors/brand.png") {
            ASSERT_NE(e.Texture, nullptr);
            EXPECT_EQ(e.Texture->width(), 3);
            EXPECT_EQ(e.Texture->height(), 2);
        } else {
            EXPECT_EQ(e.Texture, nullptr) << e.FileName;
        }
    }
    EXPECT_TRUE(std::filesystem::exists(persistent_ / "sponsors/brand.png"));
    EXPECT_FALSE(std::filesystem::exists(persistent_ / "sponsors/broken.png"));
}

TEST_F(FileStoreTest, ACancelledTokenEndsTheTransferAsAFailure) {
    WriteContent("json/a.json", TextsJson("a", 1));
    auto source = std::make_shared<CancellationTokenSource>();
    // Cancelling before the call means the transfer has to stop before a request goes out, yet the
    // caller still gets its one failure event.
    source->Cancel();
    BusLog<DownloadDone> done;
    AssetDownloadManager::Instance()->Download("/json/a.json", {}, source, DataStorage::Dropbox);
    Pump([&] { return !done.events.empty(); });
    ASSERT_EQ(done.events.size(), 1u);
    EXPECT_TRUE(done.events[0].IsError);
    EXPECT_TRUE(StoreRequests().empty());
}

TEST_F(FileStoreTest, AKilledClientsTransfersAreAbandoned) {
    WriteContent("json/a.json", TextsJson("a", 1));
    BusLog<DownloadDone> done;
    AssetDownloadManager::Instance()->Download("/json/a.json", {}, nullptr, DataStorage::Dropbox);
    // No frame runs between the call and Kill. Unlike a cancelled token, a killed client reports
    // nothing, so its callers get neither success nor failure.
    FileStoreClient::Kill();
    Advance(2.0f);
    Settle();
    EXPECT_TRUE(done.events.empty());
    EXPECT_FALSE(std::filesystem::exists(persistent_ / "json/a.json"));
    EXPECT_FALSE(Fetch("/json/a.json")[0].IsError) << "the next download uses a new client";
}

// The content account's token: sent to the store as a bearer token and never written to the log.
class FileStoreTokenTest : public FileStoreTest {
protected:
    // The token is set in the constructor because SetUp starts the backend with it and writes it
    // into the client's settings.
    FileStoreTokenTest() { fileStoreToken_ = std::string(32, 'a') + std::string(32, '7'); }
};

TEST_F(FileStoreTokenTest, TheTokenOpensTheStoreAndNeverReachesTheLog) {
    WriteContent("json/a.json", TextsJson("a", 1));
    engine::LogCapture log;
    EXPECT_FALSE(Fetch("/json/a.json")[0].IsError);
    ASSERT_FALSE(server_->Requests().empty());
    EXPECT_EQ(server_->Requests().back().Header("Authorization"), "Bearer " + fileStoreToken_);

    FileStoreSettings wrong = FileStoreSettings::Current();
    // A second token with a text of its own lets the scan at the end look for it in the log as
    // well.
    wrong.accessToken = "0123456789abcdef";
    FileStoreSettings::Set(wrong);
    EXPECT_TRUE(Fetch("/json/b.json")[0].IsError);

    // In HTTP a line break ends a header, so the rest of this token would become a header of its
    // own. It has to be refused before the request is built.
    wrong.accessToken = fileStoreToken_ + "\r\nX-Injected: 1";
    FileStoreSettings::Set(wrong);
    // Clearing the list first makes the emptiness check count this fetch alone.
    server_->ClearRequests();
    EXPECT_TRUE(Fetch("/json/a.json")[0].IsError);
    EXPECT_TRUE(StoreRequests().empty()) << "a malformed token is never sent";

    // The captured lines cover the successful fetch and both failures, so error messages are
    // searched for the tokens too.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find(fileStoreToken_), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("0123456789abcdef"), std::string::npos) << line.text;
    }
}

TEST_F(FileStoreTokenTest, TheTokenIsNotSentInTheClearToAnotherHost) {
    FileStoreSettings remote = FileStoreSettings::Current();
    // The scheme is plain http, as it is for the local backend. That one is on the loopback
    // address and does get the token, so it is the other host that makes the difference here.
    remote.baseUrl = "http://files.example.com/files";
    FileStoreSettings::Set(remote);
    engine::LogCapture log;
    EXPECT_TRUE(Fetch("/json/a.json")[0].IsError);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "not sent in the clear"));
}

TEST(FileStoreSettingsTest, ReadsItsFileAndRefusesOtherShapes) {
    FileStoreSettings read;
    std::string error;
    ASSERT_TRUE(FileStoreSettings::FromJson(R"({"baseUrl":"https://files.example.com/store/","accessToken":"abc"})",
                                            read, error));
    // The trailing slash is dropped, since store paths begin with one: "/store" and "/json/a.json"
    // then join without a double slash.
    EXPECT_EQ(read.baseUrl, "https://files.example.com/store");
    EXPECT_EQ(read.accessToken, "abc");
    // The root must be an object and the token a string. Both refusals leave the values read
    // earlier in place, so a caller can keep using them.
    EXPECT_FALSE(FileStoreSettings::FromJson("[1]", read, error));
    EXPECT_FALSE(FileStoreSettings::FromJson(R"({"accessToken":7})", read, error));
    EXPECT_EQ(read.accessToken, "abc") << "a refused file changes nothing";
    EXPECT_TRUE(FileStoreSettings::IsWellFormedToken("A1b2"));
    EXPECT_FALSE(FileStoreSettings::IsWellFormedToken("a b"));
    EXPECT_FALSE(FileStoreSettings::IsWellFormedToken(""));
}

}  // namespace
}  // namespace mx::test

namespace mx::test {
namespace {

TEST(FileStoreCacheIndex, ParseKeepsOnlyWellFormedEntries) {
    EXPECT_FALSE(FileStoreCache::ParseIndex(""));
    EXPECT_FALSE(FileStoreCache::ParseIndex("[1]"));
    EXPECT_FALSE(FileStoreCache::ParseIndex(R"({"a": )"));
    // Damage to one entry costs that entry, not the index. Here "b" has a number as its hash, "c"
    // a negative size, "d" is an array and "e" has no size, so json/a.json alone is kept. Text
    // that is not a JSON object, as in the calls above, gives no index at all.
    const auto records = FileStoreCache::ParseIndex(
        R"({"json/a.json": {"hash": "h1", "size": 12}, "b": {"hash": 3, "size": 1}, "c": {"hash": "h", "size": -1},)"
        R"( "d": [], "e": {"hash": "h2"}})");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ(records->at("json/a.json").hash, "h1");
    EXPECT_EQ(records->at("json/a.json").size, 12u);
}

}  // namespace
}  // namespace mx::test
