// A real headless race in the composed game's track scene with the scripted rider: the player's bike
// gets its engine sound, the kinds and clips follow the ride (start, idle, accelerate, the jumps) as
// the audio recorder saw them, the stroke choice picks the clips, and the listener rides along.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/root/GameRoot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureStorage.h"
#include "src/content/Loader.h"
#include "src/customization/garage/BikeStrokeToggle.h"
#include "src/frame/PrefsHelper.h"
#include "src/levels/LevelManager.h"
#include "src/levels/LevelRideScript.h"
#include "src/presentation/sound/SharedAudioListener.h"
#include "src/presentation/sound/VehicleSoundsManager.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/TrackLevelInfo.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/ReplayPlayer.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/UIGameInputHandler.h"
#include "tests/support/RaceScene.h"
#include "tests/support/StraightRun.h"

namespace mx::test {
namespace {

class EngineSoundsRide : public RaceSceneTest {
protected:
    void SetUp() override { StartEngine("mx_engine_sounds_"); }
    void LoadTrack() {
        LoadRace();
        engine::AudioSystem::Instance().recorder().Clear();
    }
    // The engine clips started, in order, without repeats in a row.
    static std::vector<std::string> EngineVoices(const std::string& prefix) {
        std::vector<std::string> names;
        for (const auto& r : engine::AudioSystem::Instance().recorder().Find("voice")) {
            if (r.name.rfind(prefix, 0) != 0) continue;
            const std::string kind = r.name.substr(prefix.size());
            if (names.empty() || names.back() != kind) names.push_back(kind);
        }
        return names;
    }
    static bool Has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

TEST_F(EngineSoundsRide, ThePlayersEngineFollowsTheRideAndTheListenerRidesAlong) {
    LoadTrack();
    LevelManager* level = LevelManager::Instance();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(RunUntil([level] { return level->PlayerCore() != nullptr; }, 5.0f));
    ASSERT_TRUE(RunUntil(InRace, 25.0f));
    RunUntil([] { return false; }, 12.0f);  // over the first jumps
    const std::vector<std::string> voices = EngineVoices("4s_");
    ASSERT_GE(voices.size(), 4u);
    EXPECT_EQ(voices[0], "Start");
    // The scripted rider works the throttle to hold its speed and jumps: never idle once it rides.
    for (const char* kind : {"Accelerate", "Let_Go_Accelerate_Brake", "In_Air_Start", "In_Air_Start_Hold_Stop"}) {
        EXPECT_TRUE(Has(voices, kind)) << kind << " in " << ::testing::PrintToString(voices);
    }
    EXPECT_TRUE(EngineVoices("2s_").empty());

    auto* sounds = level->PlayerInstance()->GetComponentInChildren<VehicleSoundsManager>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE(sounds->started);
    SharedAudioListener* listener = SharedAudioListener::Instance();
    ASSERT_NE(listener, nullptr);
    const engine::Vector3 engine = sounds->transform()->position();
    const engine::Vector3 heard = listener->transform()->position();
    EXPECT_NEAR(heard.x, engine.x, 0.5f);  // placed after the bike moved, within one frame's travel
    EXPECT_NEAR(heard.z, engine.z - 1.0f, 0.01f);
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, ""));
}

TEST_F(EngineSoundsRide, TheTwoStrokeChoicePlaysTheTwoStrokeClips) {
    PrefsHelper::SetInt(BikeStrokeToggle::CurrentStrokeKey, 1);
    LoadTrack();
    ASSERT_TRUE(RunUntil(InRace, 30.0f));
    RunUntil([] { return false; }, 3.0f);
    const std::vector<std::string> voices = EngineVoices("2s_");
    EXPECT_TRUE(Has(voices, "Start"));
    EXPECT_TRUE(Has(voices, "Accelerate"));
    EXPECT_TRUE(EngineVoices("4s_").empty());
}

TEST_F(EngineSoundsRide, TheGhostSoundsItsOwnEngineAfterTheStartLights) {
    MultiplayerReplaysLoader::GhostData = StraightRun(8.0f);
    LoadTrack();
    ASSERT_TRUE(RunUntil(InRace, 30.0f));
    RunUntil([] { return false; }, 4.0f);
    IGhostSpawner* spawner = IGhostSpawner::Current();
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->SpawnedGhosts().size(), 1u);
    engine::GameObject* ghost = spawner->SpawnedGhosts().front();
    auto* sounds = ghost->GetComponentInChildren<VehicleSoundsManager>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE(sounds->_ai);
    EXPECT_TRUE(sounds->started);
    EXPECT_EQ(sounds->transform()->parent(), ghost->GetComponent<ReplayPlayer>()->BodyToPlay.Get());
    // Both engines started: the player's and the ghost's.
    EXPECT_EQ(engine::AudioSystem::Instance().recorder().Count("voice", "4s_Start"), 2u);
    EXPECT_EQ(sounds->SoundState, VehicleSoundState::MoveOnGround);
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, ""));
}

}  // namespace
}  // namespace mx::test
