/*
 * Runs opponent searches against a local backend and checks what the callback receives: ghost
 * data, a null pointer, or no call at all. A search goes out through the server commands as a
 * coroutine on the shared runner, and its reply arrives while the test steps the engine's frames.
 * The backend's address and the player's token must therefore be set before a search, and frames
 * must be pumped after it. A successful search also writes the opponent's division to a static,
 * which the fixture resets before each test. The last test needs neither engine nor server and
 * hands reply texts straight to the parser.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestSystem.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/protocol/ReplayPost.h"
#include "src/frame/QuorExt.h"
#include "src/frame/SteproutineRunnerService.h"
#include "src/replays/Compressor.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/ReplayFindingService.h"
#include "src/replays/ReplayJson.h"
#include "tests/src/replays/ReplayFixtures.h"
#include "tools/backend/Backend.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/TestFolders.h"
#include "tests/support/Frames.h"

namespace mx {
namespace {

// Track T1, division 2 and mode 0 are the values under which the first test posts its run. The
// same test expects this text unchanged in the request's target.
const char* kQuery = "?trackId=T1&division=2&mode=0&playerId=0&vehicleId=1975&suddenTrackId=";

backend::PlayerSeed Seed(std::string device, std::string nickname, std::string country = "",
                         std::string facebook = "") {
    backend::PlayerSeed seed;
    seed.device_id = std::move(device);
    seed.nickname = std::move(nickname);
    seed.country = std::move(country);
    seed.facebook_id = std::move(facebook);
    return seed;
}

// JSON first, then compression: the form in which the encodedReplay fields of posts and replies
// carry a run.
std::string TextOf(const Replay& replay) {
    return Compressor::Compress(ReplayJson::ToJson(replay));
}

// The engine on a fresh folder and the local backend on a free loopback port as the game service.
class ReplayFindingServiceTest : public ::testing::Test {
protected:
    // The order matters: the engine is up before the client and runner singletons are fetched, and
    // the base URL is known only once the server has a port. The player is seeded last, because
    // the token comes from the server.
    void SetUp() override {
        folder_ = test::FreshTestFolder("mx_replays_find_");
        engine::RuntimeSettings settings;
        settings.persistentDataPath = (folder_ / "persistent").string();
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);

        server_ = test::StartLocalBackend(folder_);
        ASSERT_NE(server_->Port(), 0) << server_->LastError();
        ProfileServerCommands::_сonnectionServerGame = server_->BaseUrl();
        client_ = ProfileServerCommands::Instance();
        runner_ = SteproutineRunnerService::Instance();
        ASSERT_NE(client_, nullptr);
        ASSERT_NE(runner_, nullptr);
        me_ = server_->SeedPlayer(Seed("me-device", "Me"));
        ASSERT_TRUE(me_.ok) << me_.error;
        client_->SetToken(me_.access_token);
        // The static outlives a test, so it is zeroed here; a 2 or a 5 found later must come from
        // that test's own search.
        MultiplayerReplaysLoader::OpponentDivision = 0;
    }

    // The engine goes before the server, so no frame runs against a server that is gone. The base
    // URL is static and would otherwise still name the closed port in the next test. With the
    // error code passed in, a folder that cannot be removed does not throw.
    void TearDown() override {
        runtime_.reset();
        server_.reset();
        ProfileServerCommands::_сonnectionServerGame.clear();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // The frame limit turns a reply that does not come into a failed check instead of an endless
    // loop.
    bool Pump(const std::function<bool()>& done, int maxFrames = 3000) {
        return mx::test::PumpFrames(*runtime_, done, maxFrames);
    }

    // Every transfer has finished and its callbacks have run.
    void Settle() { mx::test::SettleTransfers(*runtime_, 3000, 2); }

    // One search; the ghost data (null when it failed) once the callback ran.
    std::optional<std::shared_ptr<ReplayData>> Find(ReplayFindingService& finder) {
        // Two levels of nothing are kept apart: an empty optional means that the callback did not
        // run, while a null pointer inside it means that the search ended without a usable
        // opponent.
        std::optional<std::shared_ptr<ReplayData>> got;
        finder.StartFinding([&](std::shared_ptr<ReplayData> data) { got = std::move(data); },
                            CompetitionInfo{200, kQuery});
        // The result is ignored because a timeout shows in the empty optional, which the callers
        // assert on.
        Pump([&] { return got.has_value(); });
        return got;
    }

    // Puts a fixed answer in place of the backend's own search, so a test can choose the status
    // and the fields of the reply.
    void ScriptReply(int status, const std::string& body) {
        server_->Script("GET", "/replay", backend::ScriptedReply{status, body, "application/json", {}});
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<backend::Backend> server_;
    // The client and the runner are borrowed from their singletons; the fixture does not own them
    // and must not delete them.
    ProfileServerCommands* client_ = nullptr;
    SteproutineRunnerService* runner_ = nullptr;
    backend::SeededPlayer me_;
};

TEST_F(ReplayFindingServiceTest, FindsAnOpponentsPostedRunOnTheBackend) {
    auto rival = server_->SeedPlayer(Seed("rival-device", "Rival", "DE", "fb-rival"));
    ASSERT_TRUE(rival.ok) << rival.error;
    Replay run = test::SampleReplay();
    ReplayPost post;
    post.trackId = "T1";
    post.vehicleId = "1975";
    post.division = 2;
    post.mode = 0;
    post.encodedReplay = TextOf(run);
    post.replayDuration = run.ReplayTime;
    // The token decides whose run is posted. It is switched to the rival for the post and back to
    // the player before the search, which would otherwise go out in the rival's name.
    client_->SetToken(rival.access_token);
    std::optional<int> posted;
    ProfileServerCommands::RequestCallback onPosted = [&](const engine::web::WebRequest& r) {
        posted = r.responseCode();
    };
    runner_->StartCoroutine(client_->CallServerPostRequest(server_->BaseUrl() + "/replay", std::move(onPosted),
                                                           QuorExt::ToJson(post), true, false));
    // The post runs as a coroutine too, so the search has to wait for its reply; otherwise the run
    // might not be stored yet.
    ASSERT_TRUE(Pump([&] { return posted.has_value(); }));
    ASSERT_EQ(posted, 200);
    client_->SetToken(me_.access_token);

    ReplayFindingService finder(client_, runner_);
    auto found = Find(finder);
    ASSERT_TRUE(found.has_value());
    ASSERT_NE(*found, nullptr);
    const ReplayData& data = **found;

    const auto request = server_->LastRequest("/replay", "GET");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->target, std::string("/replay") + kQuery);
    EXPECT_EQ(request->Header("Authorization"), "Bearer " + me_.access_token);

    EXPECT_EQ(data.ReplayObject.playerNickname, "Rival");
    ASSERT_EQ(data.DecodedReplays.size(), 4u);
    for (const auto& slot : data.DecodedReplays) {  // the backend repeats the one run in every slot
        ASSERT_TRUE(slot.has_value());
        EXPECT_EQ(*slot, run);
    }
    ASSERT_TRUE(data.OpponentInfo.has_value());
    EXPECT_EQ(data.OpponentInfo->Nickname, "Rival");
    EXPECT_EQ(data.OpponentInfo->Country, "DE");
    EXPECT_EQ(data.OpponentInfo->FacebookID, "fb-rival");
    EXPECT_EQ(static_cast<int>(data.OpponentInfo->Rank), data.ReplayObject.playerRank);
    // The search itself brings no picture, so the avatar is still null here.
    EXPECT_EQ(data.OpponentInfo->Avatar, nullptr);
    EXPECT_EQ(MultiplayerReplaysLoader::OpponentDivision, 2);
}

// A search without an opponent still calls back, with a null pointer. That differs from the tests
// further down, where the callback does not run at all.
TEST_F(ReplayFindingServiceTest, NoOpponentOnTheBackendGivesNothing) {
    ReplayFindingService finder(client_, runner_);
    auto found = Find(finder);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, nullptr);
}

TEST_F(ReplayFindingServiceTest, ClampsNegativeTrophiesAndJudgingTotals) {
    Replay negative = test::SampleReplay();
    // One judging total below zero: Style must come out as 0, while Flow and Variety keep their 10
    // and 50.
    negative.Style = -3;
    ReplayObject reply;
    reply.playerId = "77";
    reply.division = 5;
    reply.playerNickname = "Sour";
    reply.playerTrophies = -5;
    reply.playerRank = 3;
    // The first three texts are filled and the fourth is left unset. The result still has four
    // slots, the last of them empty.
    reply.encodedReplay = TextOf(negative);
    reply.encodedReplay2 = TextOf(test::SampleReplay());
    reply.encodedReplay3 = TextOf(test::SampleReplay());
    ScriptReply(200, QuorExt::ToJson(reply));

    engine::LogCapture log;
    ReplayFindingService finder(client_, runner_);
    auto found = Find(finder);
    ASSERT_TRUE(found.has_value());
    ASSERT_NE(*found, nullptr);
    const ReplayData& data = **found;
    // The single error belongs to the trophies, so the Style of -3 is raised to 0 without a log
    // line.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "server return negative trophy -5; Nick Sour; Id 77"));
    EXPECT_EQ(data.ReplayObject.playerTrophies, 0);
    EXPECT_EQ(data.OpponentInfo->Trophies, 0);
    EXPECT_EQ(data.OpponentInfo->Rank, Rank::Amateur);
    EXPECT_EQ(data.OpponentInfo->FacebookID, "");
    ASSERT_EQ(data.DecodedReplays.size(), 4u);
    ASSERT_TRUE(data.DecodedReplays[0].has_value());
    EXPECT_EQ(data.DecodedReplays[0]->Style, 0);
    EXPECT_EQ(data.DecodedReplays[0]->Flow, 10);
    EXPECT_EQ(data.DecodedReplays[0]->Variety, 50);
    EXPECT_FALSE(data.DecodedReplays[3].has_value());  // no fourth text
    EXPECT_EQ(MultiplayerReplaysLoader::OpponentDivision, 5);
}

// Only the second text is absent. The two good runs beside it do not rescue the reply: it is
// refused as a whole, and the error names the field.
TEST_F(ReplayFindingServiceTest, MissingReplayTextMakesTheReplyUnusable) {
    ReplayObject reply;
    reply.encodedReplay = TextOf(test::SampleReplay());
    reply.encodedReplay3 = TextOf(test::SampleReplay());
    ScriptReply(200, QuorExt::ToJson(reply));
    engine::LogCapture log;
    ReplayFindingService finder(client_, runner_);
    auto found = Find(finder);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "lacks encodedReplay2"));
    EXPECT_EQ(MultiplayerReplaysLoader::OpponentDivision, 0);
}

// Covers two ways to silence: without a token no request leaves, and once the runner has stopped
// its coroutines a started search does not report back. In both the callback is not run, not even
// with null, so callers cannot count on it to end a wait.
TEST_F(ReplayFindingServiceTest, WithoutATokenOrAfterTheRunnerStopsNothingCallsBack) {
    ReplayFindingService finder(client_, runner_);
    bool called = false;
    client_->SetToken(std::nullopt);
    finder.StartFinding([&](std::shared_ptr<ReplayData>) { called = true; }, CompetitionInfo{0, kQuery});
    // There is no event to wait for, so the transfers are run to their end before the flag is
    // read.
    Settle();
    EXPECT_FALSE(called);
    EXPECT_FALSE(server_->LastRequest("/replay").has_value());

    client_->SetToken(me_.access_token);
    finder.StartFinding([&](std::shared_ptr<ReplayData>) { called = true; }, CompetitionInfo{0, kQuery});
    runner_->StopAllCoroutines();  // the search popup closed
    Settle();
    EXPECT_FALSE(called);
}

TEST_F(ReplayFindingServiceTest, ReplyOutlivingTheServiceIsDropped) {
    // Declared outside the inner scope so that it outlives the service; a late callback would then
    // be seen here instead of writing to a dead variable.
    bool called = false;
    {
        ReplayFindingService finder(client_, runner_);
        finder.StartFinding([&](std::shared_ptr<ReplayData>) { called = true; }, CompetitionInfo{0, kQuery});
    }
    Settle();
    EXPECT_FALSE(called);
}

// The reply handler alone, over the texts a reply can carry.
TEST(ReplayFindingReplyTest, ReadsEachKindOfReply) {
    engine::LogCapture log;
    const std::string good = TextOf(test::SampleReplay());
    // This text unpacks correctly but holds no JSON, so it gets past decompression and fails at
    // the parsing step. That tells it apart from the texts below that cannot be unpacked.
    const std::string notJson = Compressor::Compress("this is no json");
    // The first and third texts stay good, so the outcome of a case depends on the second and
    // fourth alone.
    auto record = [&](std::optional<std::string> second, std::optional<std::string> fourth) {
        ReplayObject r;
        r.encodedReplay = good;
        r.encodedReplay2 = std::move(second);
        r.encodedReplay3 = good;
        r.encodedReplay4 = std::move(fourth);
        return QuorExt::ToJson(r);
    };
    EXPECT_EQ(ReplayFindingService::ReadReply(""), nullptr);
    EXPECT_EQ(ReplayFindingService::ReadReply("<html>502</html>"), nullptr);
    // Well-formed JSON is not enough: a failure message carries no replay texts and gives null
    // like the broken replies.
    EXPECT_EQ(ReplayFindingService::ReadReply(R"({"success":false,"error":"no opponent"})"), nullptr);
    EXPECT_EQ(ReplayFindingService::ReadReply(record("garbage!", std::nullopt)), nullptr);
    EXPECT_EQ(ReplayFindingService::ReadReply(record(good, "AAAA")), nullptr);  // a fourth text must be valid too

    // A text that unpacks to something other than a replay costs its own slot and not the reply:
    // slot 1 is empty, slots 0 and 3 are filled. A text that cannot be unpacked, such as the
    // second one above, makes the whole reply null.
    auto emptySlot = ReplayFindingService::ReadReply(record(notJson, good));
    ASSERT_NE(emptySlot, nullptr);
    EXPECT_TRUE(emptySlot->DecodedReplays[0].has_value());
    EXPECT_FALSE(emptySlot->DecodedReplays[1].has_value());
    EXPECT_TRUE(emptySlot->DecodedReplays[3].has_value());
}

}  // namespace
}  // namespace mx
