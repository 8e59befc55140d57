/*
 * Drives a ReplayPlayer through made-up runs on a real engine runtime and checks where its body
 * stands, which state it is in and which events it has raised. Time moves only when a test steps
 * the runtime, so a count of frames is also a point in the run: 64 frames are one second. The
 * Ghost helper builds and starts the player, and the tests then step to chosen moments. Components
 * added after it returns are in place before the first event is due.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/replays/ReplayPlayer.h"
#include "src/riding/abilities/GhostScrubController.h"
#include "src/riding/abilities/LookObjTarget.h"
#include "tests/support/TestFolders.h"

namespace mx::test {
namespace {

// A run of `seconds` with `count` samples; sample i stands at x = i, so a body's x names its sample.
Replay RecordedRun(float seconds, int count) {
    // The three sample arrays get equal lengths, which the player demands. Tests that need a bad
    // record spoil one of them afterwards.
    Replay r;
    r.ReplayTime = seconds;
    for (int i = 0; i < count; ++i) {
        r.BikeBodyPosition.push_back({static_cast<float>(i), 2.0f});
        r.BodyAngle.push_back(10.0f);
        r.PlayerHipsPosition.push_back({0.1f, 0.2f});
    }
    return r;
}

// The engine on the virtual clock with frames of 1/64 s, so the played time is exact.
class ReplayPlayerTest : public ::testing::Test {
protected:
    // 1/64 is exact in binary, so adding it up thousands of times brings no rounding error and the
    // expected sample numbers can be exact.
    static constexpr float Frame = 1.0f / 64.0f;

    void SetUp() override {
        folder_ = FreshTestFolder("mx_replay_player_");
        engine::RuntimeSettings settings;
        settings.persistentDataPath = (folder_ / "persistent").string();
        settings.logToConsole = false;
        settings.frameDeltaTime = Frame;
        runtime_ = std::make_unique<engine::Runtime>(settings);
    }
    // The folder goes last, since the engine's persistent data path lies inside it.
    void TearDown() override {
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        std::filesystem::remove_all(folder_);
    }

    // A ghost whose root is also the body it moves, started on the next frame.
    ReplayPlayer* Ghost(std::optional<Replay> replay, std::size_t slots = 1) {
        engine::GameObject* root = engine::GameObject::Create("Ghost");
        auto* player = root->AddComponent<ReplayPlayer>();
        player->BodyToPlay = root->transform();
        player->currentReplayData.DecodedReplays.resize(slots);
        if (slots > 0) player->currentReplayData.DecodedReplays[0] = std::move(replay);
        // This step comes before StartCurrentReplay, so the new component has been through a frame
        // by the time the replay starts.
        runtime_->Step();
        player->StartCurrentReplay();
        runtime_->Step();  // the start tick: no sample yet
        return player;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime_->Step();
    }
    static float X(const ReplayPlayer& p) { return p.BodyToPlay->position().x; }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(ReplayPlayerTest, ALongRunShowsTheSampleOfTheTimeAndFinishesAtItsLastSample) {
    ReplayPlayer* ghost = Ghost(RecordedRun(60.0f, 3600));
    // The sample follows from the share of the run time played: 30 s of 60 s over 3600 samples
    // gives 1800.
    Frames(30 * 64);  // 30 s played
    EXPECT_EQ(ghost->index, 1800);
    EXPECT_FLOAT_EQ(X(*ghost), 1800.0f);
    EXPECT_FLOAT_EQ(ghost->BodyToPlay->position().y, 2.0f);
    EXPECT_NEAR(ghost->BodyToPlay->eulerAngles().z, 10.0f, 1e-3f);
    // A frame covers 60/64 of a sample, so about one frame in sixteen shows no new sample. The
    // tolerance leaves room for that.
    EXPECT_NEAR(ghost->currentAverageSpeed, 60.0f, 5.0f);  // one sample a 1/60 s, seen in whole samples
    Frames(30 * 64 - 2);                                   // 59.96875 s: sample 3598
    EXPECT_EQ(ghost->CurentPlayerState, ReplayPlayer::ReplayPlayerState::Playing);
    EXPECT_EQ(ghost->index, 3598);
    Frames(1);  // 59.984375 s: sample 3599, the last
    EXPECT_EQ(ghost->CurentPlayerState, ReplayPlayer::ReplayPlayerState::StopPlay);
    // Reaching the last sample ends the run without moving the body there, so it still stands at
    // sample 3598.
    EXPECT_FLOAT_EQ(X(*ghost), 3598.0f);
}

TEST_F(ReplayPlayerTest, ARecordItCannotRideFinishesAtOnceWithAnError) {
    Replay unequal = RecordedRun(10.0f, 100);
    unequal.BodyAngle.pop_back();
    Replay noHips = RecordedRun(10.0f, 100);
    noHips.PlayerHipsPosition.clear();
    struct Case {
        std::string name;
        std::optional<Replay> replay;
        std::size_t slots;
        std::string fault;
    };
    // The last member is a piece of the error message expected, so each case must fail for its own
    // reason and not merely stop.
    const Case cases[] = {
        {"no slots", std::nullopt, 0, "no record at the slot"},
        {"empty slot", std::nullopt, 1, "no record at the slot"},
        {"zero run time", RecordedRun(0.0f, 100), 1, "run time"},
        {"negative run time", RecordedRun(-5.0f, 100), 1, "run time"},
        {"unequal angles", unequal, 1, "different lengths"},
        {"no hips", noHips, 1, "different lengths"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, opened before the ghost starts, keeps an earlier case's
        // error from satisfying this one.
        engine::LogCapture log;
        ReplayPlayer* ghost = Ghost(c.replay, c.slots);
        Frames(5);
        EXPECT_EQ(ghost->CurentPlayerState, ReplayPlayer::ReplayPlayerState::StopPlay);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.fault));
        EXPECT_FLOAT_EQ(X(*ghost), 0.0f);
        // Removes this ghost at once so that it doesn't run on beside the next case's.
        engine::Object::DestroyImmediate(ghost->gameObject());
    }
}

TEST_F(ReplayPlayerTest, ARecordShorterThanTwoSamplesFinishesOnItsFirstLook) {
    // The only sample is also the last, so the first look already meets the finish.
    ReplayPlayer* ghost = Ghost(RecordedRun(5.0f, 1));
    Frames(1);
    EXPECT_EQ(ghost->CurentPlayerState, ReplayPlayer::ReplayPlayerState::StopPlay);
}

TEST_F(ReplayPlayerTest, EventsPlayAtTheirTimesACrashPausesTheRideAndNothingPlaysAfterTheFinish) {
    Replay run = RecordedRun(10.0f, 640);  // one sample a frame
    // The second crash lies beyond the 10 s run. It is there to show that an event due after the
    // finish isn't played.
    run.CrashEvents = {{1.0f, 0.0f}, {20.0f, 0.0f}};
    // Pressed at 2 s and held for 0.5 s, so the release falls at 2.5 s, between the checks at
    // 2.125 s and 2.625 s.
    run.AccellerationEvents = {{2.0f, 0.5f, false}};
    run.HeadLookStateEvents = {{1.5f, HeadLookState::LeanBack}};
    run.ScrubEvents = {{0.5f, 0.6f}};
    ReplayPlayer* ghost = Ghost(run);
    auto* look = ghost->gameObject()->AddComponent<LookObjTarget>();
    ghost->LookObjTarget = look;
    auto* scrub = ghost->gameObject()->AddComponent<GhostScrubController>();
    scrub->OutSpeed = 0.0f;  // holds the replayed value
    ghost->ScrubController = scrub;
    int presses = 0, releases = 0;
    // Counting both directions shows that the key changes once each way and isn't reported again
    // on every frame it is held.
    ghost->Accelleration.Add([&](bool down) { ++(down ? presses : releases); });

    Frames(40);  // 0.625 s
    EXPECT_FLOAT_EQ(scrub->GhostScrubTarget, 0.6f);
    Frames(32);  // 1.125 s: lying since 1 s
    EXPECT_EQ(ghost->CurentPlayerState, ReplayPlayer::ReplayPlayerState::AwaitRespawn);
    const float lying = X(*ghost);
    EXPECT_NEAR(lying, 64.0f, 1.0f);
    Frames(32);  // 1.625 s: events still play on the ground
    EXPECT_EQ(look->currentLookState, HeadLookState::LeanBack);
    EXPECT_FLOAT_EQ(X(*ghost), lying);
    Frames(32);  // 2.125 s
    EXPECT_TRUE(ghost->AccellPressed());
    Frames(32);  // 2.625 s
    EXPECT_FALSE(ghost->AccellPressed());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    Frames(32);  // 3.125 s: up again at the sample of the time
    EXPECT_EQ(ghost->CurentPlayerState, ReplayPlayer::ReplayPlayerState::Playing);
    // The clock ran on during the crash: the ride resumes near sample 200, not at sample 64 where
    // the body lay.
    EXPECT_NEAR(X(*ghost), 3.125f * 64.0f, 1.0f);
    // Captured only from here, so messages from the crash at 1 s don't count. The 20 s that follow
    // reach 23.125 s, past the second crash's time.
    engine::LogCapture log;
    Frames(64 * 20);
    EXPECT_EQ(ghost->CurentPlayerState, ReplayPlayer::ReplayPlayerState::StopPlay);
    EXPECT_FALSE(log.Contains("crash"));
}

TEST_F(ReplayPlayerTest, AFinishedGhostIsPushedOnceThenCoastsAndItsSpinNeverFlips) {
    ReplayPlayer* ghost = Ghost(RecordedRun(1.0f, 64));
    auto* body = ghost->gameObject()->AddComponent<engine::Rigidbody>();
    // Gravity would add to the velocity, which is meant to come from the ghost alone.
    body->set_useGravity(false);
    ghost->SourceBody = body;
    body->set_angularVelocity({0.0f, 0.0f, 0.2f});  // less than one frame's slow-down
    // Sample 63, the last, is reached on frame 63, so 64 frames take in the finish and one frame
    // more.
    Frames(64);
    ASSERT_EQ(ghost->CurentPlayerState, ReplayPlayer::ReplayPlayerState::StopPlay);
    EXPECT_TRUE(ghost->stopped);
    EXPECT_FLOAT_EQ(body->velocity().x, 12.0f * ghost->currentAverageSpeed);  // the one push
    // The slow-down has to stop at zero. Taking a full step off a spin of 0.2 would leave it
    // turning the other way.
    EXPECT_FLOAT_EQ(glm::length(body->angularVelocity()), 0.0f);
    const float pushed = body->velocity().x;
    Frames(1);
    // A repeated push would bring the speed back up; one frame later it has instead dropped to
    // about 0.7 of the pushed value.
    EXPECT_NEAR(body->velocity().x, 0.7f * pushed, 0.05f * pushed);
}

}  // namespace
}  // namespace mx::test
