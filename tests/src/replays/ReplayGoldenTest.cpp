// Determinism, end to end: the scripted rider's race on the first shipped MX track, recorded by the
// game's recorder, gives byte-identical replay text when ridden twice, every sample it holds is the
// ridden position within the record's rounding, and a ghost riding that text shows every sample in turn
// exactly where the record put it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/MainThreadDispatcher.h"
#include "src/levels/LevelManager.h"
#include "src/replays/Compressor.h"
#include "src/replays/GhostsSpawner.h"
#include "src/replays/ReplayJson.h"
#include "src/replays/ReplayPlayer.h"
#include "src/replays/ReplayRecorder.h"
#include "tests/support/RaceScene.h"

namespace mx::test {
namespace {

class ReplayGoldenTest : public RaceSceneTest {
protected:
    // One recorded race: the replay text the recorder posted and, for each sample, the ridden position.
    struct Ride {
        std::string text;
        std::vector<engine::Vector3> ridden;
    };

    Ride RideOnce() {
        StartEngine("mx_replay_golden_");
        LoadRace();
        Ride ride;
        ReplayRecorder* recorder = ReplayRecorder::Instance();
        EXPECT_NE(recorder, nullptr);
        if (recorder == nullptr) return ride;
        recorder->ReplayPosting.Add([&ride](const ReplayPost& post) { ride.text = post.encodedReplay; });
        for (int frame = 0; frame < 60 * 150 && ride.text.empty(); ++frame) {
            // The recorder samples on the physics step before the step moves the body: the body where the
            // last frame left it.
            engine::Transform* body = recorder->BodyToRecord.Get();
            const engine::Vector3 before = body != nullptr ? body->position() : engine::Vector3(0.0f);
            engine::MainThreadDispatcher::WaitForWorkers();
            runtime_->Step();
            const std::optional<Replay>& run = recorder->currentReplay;
            if (run) {
                while (ride.ridden.size() < run->BikeBodyPosition.size()) ride.ridden.push_back(before);
            }
        }
        TearDown();
        return ride;
    }
};

TEST_F(ReplayGoldenTest, TheSameRideGivesTheSameTextAndItsGhostRidesEverySampleWhereItWasRidden) {
    const Ride first = RideOnce();
    ASSERT_FALSE(first.text.empty()) << "the race was never posted";
    const Ride second = RideOnce();
    EXPECT_EQ(second.text, first.text);

    auto json = Compressor::Decompress(first.text);
    ASSERT_TRUE(json.ok()) << json.error();
    const std::optional<Replay> record = ReplayJson::FromJson(json.value());
    ASSERT_TRUE(record.has_value());
    const auto& samples = record->BikeBodyPosition;
    ASSERT_GT(samples.size(), 500u);
    // Each frame takes at most one sample on its physics step: the ridden position, to two decimals.
    ASSERT_GE(first.ridden.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        ASSERT_NEAR(samples[i].x, first.ridden[i].x, 0.0051f) << "sample " << i;
        ASSERT_NEAR(samples[i].y, first.ridden[i].y, 0.0051f) << "sample " << i;
    }

    StartEngine("mx_replay_golden_");
    ReplayData data;
    data.DecodedReplays.emplace_back(*record);
    MultiplayerReplaysLoader::GhostData = data;
    LoadRace();
    ASSERT_TRUE(RunUntil(InRace, 20.0f));
    ReplayPlayer* ghost = GhostsSpawner::Instance() != nullptr ? GhostsSpawner::Instance()->Ghost() : nullptr;
    ASSERT_NE(ghost, nullptr);
    std::set<int> shown;
    for (int frame = 0; frame < 60 * 60 && ghost->CurentPlayerState != ReplayPlayer::ReplayPlayerState::StopPlay;
         ++frame) {
        runtime_->Step();
        if (ghost->CurentPlayerState != ReplayPlayer::ReplayPlayerState::Playing) continue;
        const auto& sample = samples[static_cast<std::size_t>(ghost->index)];
        const engine::Vector3 at = ghost->BodyToPlay->position();
        ASSERT_NEAR(at.x, sample.x, 1e-4f) << "sample " << ghost->index;
        ASSERT_NEAR(at.y, sample.y, 1e-4f) << "sample " << ghost->index;
        shown.insert(ghost->index);
    }
    EXPECT_EQ(ghost->CurentPlayerState, ReplayPlayer::ReplayPlayerState::StopPlay);
    // Frames come faster than samples: none is skipped up to the last but one, where the ghost finishes.
    EXPECT_EQ(shown.size(), samples.size() - 1);
}

}  // namespace
}  // namespace mx::test
