// The recorder in the composed game's track scene: the scripted rider's head-to-head race on the first
// track is recorded and posted once, exactly as recorded, to the local backend, which stores it; the
// accelerator is counted once per press however often the vehicle is wired, and a local best that
// cannot be written does not stop the post; a practice's new best becomes the next run's ghost.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "src/account/ProfileServerCommands.h"
#include "src/account/protocol/ReplayPost.h"
#include "src/frame/QuorExt.h"
#include "src/levels/LevelManager.h"
#include "src/replays/BestReplay.h"
#include "src/replays/Compressor.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/ReplayJson.h"
#include "src/replays/ReplayRecorder.h"
#include "tests/support/Frames.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/RaceScene.h"

namespace mx::test {
namespace {

class ReplayRecorderTest : public RaceSceneTest {
protected:
    void TearDown() override {
        RaceSceneTest::TearDown();
        server_.reset();
        ProfileServerCommands::_сonnectionServerGame.clear();
    }

    std::unique_ptr<backend::Backend> server_;
};

TEST_F(ReplayRecorderTest, TheRaceIsPostedOnceAsRecordedEvenWhenTheLocalBestCannotBeWritten) {
    StartEngine("mx_replay_recorder_");
    server_ = StartLocalBackend(folder_);
    ASSERT_NE(server_->Port(), 0) << server_->LastError();
    backend::PlayerSeed seed;
    seed.device_id = "me";
    const backend::SeededPlayer me = server_->SeedPlayer(seed);
    ASSERT_TRUE(me.ok) << me.error;
    // A file where the best replays' folder belongs: the local best cannot be written.
    std::filesystem::create_directories(substitutes_.persistentFolder);
    std::ofstream(substitutes_.persistentFolder / BestReplay::kFolder) << "in the way";

    LoadRace(GameLevel("mx_d1_l1", "", "MX_D1_L1", 2, 0, 0, 0), std::string("0_1"));
    ProfileServerCommands::_сonnectionServerGame = server_->BaseUrl();
    ProfileServerCommands::Instance()->SetToken(me.access_token);
    ReplayRecorder* recorder = ReplayRecorder::Instance();
    ASSERT_NE(recorder, nullptr);
    std::optional<ReplayPost> sent;
    int sentCount = 0;
    recorder->ReplayPosting.Add([&](const ReplayPost& post) {
        sent = post;
        ++sentCount;
    });
    ASSERT_TRUE(RunUntil([] { return LevelManager::Instance()->PlayerInstance() != nullptr; }, 10.0f));
    // Each wiring of a vehicle copy (a respawn, a restart) must not subscribe the accelerator again.
    for (int i = 0; i < 3; ++i) LevelManager::Instance()->OnInstantiatePlayer().Invoke();

    ASSERT_TRUE(RunUntil([&] { return sent.has_value(); }, 150.0f)) << "no post after the race";
    SettleTransfers(*runtime_, 3000, 2);
    RunUntil([] { return false; }, 0.5f);
    EXPECT_EQ(sentCount, 1);

    const auto posts = server_->Requests("/replay", "POST");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, recorder->JsonPost);
    EXPECT_EQ(posts[0].status, 200) << recorder->JsonCallback;
    EXPECT_TRUE(log_->Contains("send replay callback"));
    EXPECT_EQ(sent->trackId, "MX_D1_L1");
    EXPECT_EQ(sent->division, 1);
    EXPECT_EQ(sent->mode, 0);
    EXPECT_EQ(sent->vehicleId, "1975");
    EXPECT_EQ(sent->pathNum, 0);

    auto json = Compressor::Decompress(sent->encodedReplay);
    ASSERT_TRUE(json.ok()) << json.error();
    const std::optional<Replay> run = ReplayJson::FromJson(json.value());
    ASSERT_TRUE(run.has_value());
    EXPECT_FLOAT_EQ(run->ReplayTime, sent->replayDuration);
    EXPECT_GT(run->ReplayTime, 10.0f);
    // One sample a physics step (50 a second) from the tick after the start.
    EXPECT_NEAR(static_cast<float>(run->BikeBodyPosition.size()), run->ReplayTime * 50.0f, 3.0f);
    EXPECT_EQ(run->BodyAngle.size(), run->BikeBodyPosition.size());
    EXPECT_EQ(run->PlayerHipsPosition.size(), run->BikeBodyPosition.size());
    ASSERT_FALSE(run->WhipScrubSwitch.empty());
    EXPECT_EQ(run->WhipScrubSwitch.front().EventTime, 0.0f);
    // The rider holds the throttle most of the race: counted once, the held time fits in the run.
    ASSERT_FALSE(run->AccellerationEvents.empty());
    float held = 0.0f;
    for (std::size_t i = 0; i < run->AccellerationEvents.size(); ++i) {
        held += run->AccellerationEvents[i].HoldedTime;
        if (i > 0) {
            EXPECT_GT(run->AccellerationEvents[i].EventTime, run->AccellerationEvents[i - 1].EventTime);
        }
    }
    EXPECT_GT(held, 0.0f);
    EXPECT_LE(held, run->ReplayTime + 0.05f);

    EXPECT_TRUE(log_->Contains(engine::LogType::Error, "BestReplay"));
    EXPECT_EQ(BestReplay::Instance()->GetBestTime("1", "MX_D1_L1", "1975"), -1.0f);
}

TEST_F(ReplayRecorderTest, APracticesNewBestRacesTheNextRunUnlessTheBestEverGhostIsFaster) {
    struct Case {
        PracticeType type;
        float ghostTime;  // the ghost there before the run; 0: none
        bool replaced;
    };
    for (const Case c : {Case{PracticeType::BestEver, 0.0f, true}, Case{PracticeType::BestEver, 500.0f, true},
                         Case{PracticeType::BestEver, 1.0f, false}, Case{PracticeType::BestBike, 1.0f, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        StartEngine("mx_replay_practice_");
        MultiplayerReplaysLoader::PracticeType = c.type;
        if (c.ghostTime > 0.0f) {
            Replay faster;
            faster.ReplayTime = c.ghostTime;
            ReplayData data;
            data.DecodedReplays.emplace_back(faster);
            MultiplayerReplaysLoader::GhostData = data;
        }
        root::GameRoot::Compose(substitutes_);
        root::GameRoot::RegisterScenes();
        LoadSeries(std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::string("0_1"),
                                                    GameLevel("mx_d1_l1", "", "MX_D1_L1", 2, 0, 0, 0), true,
                                                    std::function<void()>()));
        ASSERT_TRUE(
            RunUntil([] { return BestReplay::Instance()->GetBestTime("1", "MX_D1_L1", "1975") > 0.0f; }, 150.0f));
        RunUntil([] { return false; }, 0.2f);
        const auto& ghost = MultiplayerReplaysLoader::GhostData;
        const float best = BestReplay::Instance()->GetBestTime("1", "MX_D1_L1", "1975");
        ASSERT_EQ(ghost.has_value(), c.replaced || c.ghostTime > 0.0f);
        if (c.replaced) {
            ASSERT_TRUE(ghost->DecodedReplays.front().has_value());
            EXPECT_FLOAT_EQ(ghost->DecodedReplays.front()->ReplayTime, best);
            EXPECT_FALSE(ghost->ReplayObject.encodedReplay.value_or("").empty());
        } else {
            EXPECT_FLOAT_EQ(ghost->DecodedReplays.front()->ReplayTime, c.ghostTime);
        }
        MultiplayerReplaysLoader::PracticeType = PracticeType::None;
        TearDown();
    }
}

}  // namespace
}  // namespace mx::test
