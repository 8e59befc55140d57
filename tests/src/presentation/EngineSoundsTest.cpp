// A bike's engine sound with scripted inputs and a table of one short clip a kind (named after it):
// the kinds scheduled by the throttle and the wheels, their delays, the pool taking the next source,
// the clip picked by a rev level, and the pitch following the time scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "src/frame/PrefsHelper.h"
#include "src/presentation/sound/VehicleSoundsManager.h"
#include "src/presentation/sound/VehicleSoundsPlayer.h"
#include "src/replays/ReplayPlayer.h"

namespace mx {
namespace {

// Feeds a sound manager with throttle, wheel and speed values held by the fixture, then reads back
// the names of the voices that the audio recorder logged. The table makes those names meaningful:
// each kind gets one clip named after itself, 22050 samples at 22050 Hz and so one second long,
// which lets a play position be read as a fraction of the clip. Only the four-stroke list is
// filled, so the stroke choice has to stay at its default.
std::shared_ptr<SoudsDB> Table() {
    auto db = std::make_shared<SoudsDB>();
    for (int k = 0; k < kSoundTypeCount; ++k) {
        const auto type = static_cast<SoundType>(k);
        VehicleSoundItem item{type, {}};
        item._clip.push_back(engine::AudioClip::Create(SoundTypeName(type), 22050, 1, 22050));
        db->Vehicle4Stroke.push_back(item);
    }
    return db;
}

class EngineSounds : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RuntimeSettings settings;
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        // Clears stored choices, so that a stroke setting left by another test can't point the
        // manager at the empty two-stroke list.
        PrefsHelper::ClearCustom();
        engine::GameObject* go = engine::GameObject::Create("EngineSound");
        // The object stays inactive while the table, player and inputs are wired up; Begin
        // switches it on, and only then does the sound sequence start.
        go->SetActive(false);
        player_ = go->AddComponent<VehicleSoundsPlayer>();
        manager_ = go->AddComponent<VehicleSoundsManager>();
        manager_->_soundsDB = Table();
        manager_->_soundsPlayer = player_;
        // The inputs capture the fixture and read its fields at call time, so a test steers the
        // bike by changing a field between two runs.
        manager_->Inputs.accelHeld = [this] { return accel_; };
        manager_->Inputs.rearInAir = [this] { return inAir_; };
        manager_->Inputs.speed = [this] { return speed_; };
        // A fixed top speed of 50 makes the speed factor easy to follow: 25 gives 0.5.
        manager_->Inputs.topSpeed = [] { return 50.0f; };
        manager_->Inputs.verticalSpeed = [this] { return vertical_; };
        Clear();
    }
    void TearDown() override { runtime_.reset(); }

    void Begin(bool ghost = false) {
        // The ghost flag is set before activation because it decides how the sound starts: at once
        // for the player, after a wait for a ghost.
        manager_->_ai = ghost;
        manager_->gameObject()->SetActive(true);
    }
    // Kinds played, by the voices the audio layer started, from the recorder.
    std::vector<std::string> Voices() const {
        std::vector<std::string> names;
        for (const auto& r : engine::AudioSystem::Instance().recorder().Find("voice")) names.push_back(r.name);
        return names;
    }
    void Clear() { engine::AudioSystem::Instance().recorder().Clear(); }
    void Run(float seconds) { runtime_->RunFor(seconds); }

    std::unique_ptr<engine::Runtime> runtime_;
    VehicleSoundsPlayer* player_ = nullptr;
    VehicleSoundsManager* manager_ = nullptr;
    bool accel_ = false;
    bool inAir_ = false;
    float speed_ = 0.0f;
    float vertical_ = 0.0f;
};

TEST_F(EngineSounds, ThePlayersBikeStartsAtOnceAndIdlesHalfASecondLater) {
    Begin();
    Run(0.1f);
    // The list holds each voice in the order it was started, so comparing the whole of it also
    // proves that nothing else played.
    EXPECT_EQ(Voices(), std::vector<std::string>{"Start"});
    EXPECT_TRUE(manager_->started);
    Run(0.5f);
    EXPECT_EQ(Voices(), (std::vector<std::string>{"Start", "Bike_Idle"}));
    EXPECT_TRUE(player_->Current->loop());
}

TEST_F(EngineSounds, AGhostWithoutRespawnStartsAfterTheLightsAndRunsHalfASecondAfterItsStart) {
    Begin(true);
    // The start falls between 3.4 and 3.6 s, and the idle about half a second after it. For a
    // ghost the started flag is still false while the start clip plays and turns true by the time
    // of the idle.
    Run(3.4f);
    EXPECT_TRUE(Voices().empty());
    Run(0.2f);
    EXPECT_EQ(Voices(), std::vector<std::string>{"Start"});
    EXPECT_FALSE(manager_->started);
    Run(0.5f);
    EXPECT_EQ(Voices(), (std::vector<std::string>{"Start", "Bike_Idle"}));
    EXPECT_TRUE(manager_->started);
}

TEST_F(EngineSounds, HoldingTheThrottleAtStandstillRevsOnceAndReleasingReturnsToIdle) {
    Begin();
    Run(1.0f);
    // Start and idle are over by now; clearing the recorder leaves only the voices caused by the
    // throttle.
    Clear();
    accel_ = true;
    Run(0.5f);
    // The blip, then the high-rev loop once (its idle cancelled).
    EXPECT_EQ(Voices(), (std::vector<std::string>{"Bike_Idle_Tap_Accelerate", "In_Air_Hold"}));
    EXPECT_TRUE(manager_->hold_rev);
    Run(1.0f);
    // Still two voices after another second of held throttle, so the rev isn't triggered again on
    // each frame.
    EXPECT_EQ(Voices().size(), 2u);
    Clear();
    accel_ = false;
    // The idle returns roughly 1.5 s after the release: not yet at 1.4 s, but there at 1.6 s.
    Run(1.4f);
    EXPECT_EQ(Voices(), std::vector<std::string>{"In_Air_Start_Hold_Stop"});
    EXPECT_FALSE(manager_->hold_rev);
    Run(0.2f);
    EXPECT_EQ(Voices(), (std::vector<std::string>{"In_Air_Start_Hold_Stop", "Bike_Idle"}));
}

TEST_F(EngineSounds, RidingJumpingAndLandingPlayTheirKindsAtTheirStartPositions) {
    Begin();
    Run(1.0f);
    Clear();
    accel_ = true;
    speed_ = 25.0f;  // half the top speed
    Run(0.1f);
    EXPECT_EQ(manager_->SoundState, VehicleSoundState::MoveOnGround);
    ASSERT_EQ(Voices(), std::vector<std::string>{"Accelerate"});
    // From the speed factor 0.5 x 0.7 of the 1 s clip (and played on since for under 0.1 s).
    EXPECT_GE(player_->Current->time(), 0.35f);
    EXPECT_LT(player_->Current->time(), 0.45f);
    EXPECT_FLOAT_EQ(player_->Current->volume(), 0.6f);
    Clear();
    // The throttle is still held as the wheel lifts, so the take-off clip is followed by the held
    // one.
    inAir_ = true;
    Run(0.5f);
    EXPECT_EQ(manager_->SoundState, VehicleSoundState::InAir);
    EXPECT_EQ(Voices(), (std::vector<std::string>{"In_Air_Start", "In_Air_Hold"}));
    Clear();
    inAir_ = false;
    accel_ = false;
    Run(0.1f);
    // Touching down without throttle: let go at 0.8 - 0.5 x 0.5 of the clip, idle two seconds later.
    ASSERT_EQ(Voices(), std::vector<std::string>{"Let_Go_Accelerate_Brake"});
    // 0.8 - 0.5 x 0.5 = 0.55, and the upper bound allows for the tenth of a second played since.
    EXPECT_GE(player_->Current->time(), 0.55f);
    EXPECT_LT(player_->Current->time(), 0.65f);
    Run(2.1f);
    EXPECT_EQ(Voices().back(), "Bike_Idle");
    // Letting go while rising plays the stop; the rear wheel leaving the ground after it adds nothing.
    accel_ = true;
    Run(0.1f);
    Clear();
    vertical_ = 1.0f;
    accel_ = false;
    Run(0.1f);
    EXPECT_EQ(Voices(), std::vector<std::string>{"In_Air_Start_Hold_Stop"});
    // The throttle was let go before the wheel left the ground, so the stop clip already covers
    // the jump and the air state must not start a second voice.
    inAir_ = true;
    Run(0.5f);
    EXPECT_EQ(Voices(), std::vector<std::string>{"In_Air_Start_Hold_Stop"});
}

TEST_F(EngineSounds, ThePoolWrapsAndTheNewestSourceFollowsTheTimeScale) {
    Begin();
    Run(1.0f);  // past the start and the idle
    engine::AudioSource* first = player_->AllAudioSources.front().Get();
    ASSERT_EQ(player_->AllAudioSources.size(), 10u);
    std::vector<engine::AudioSource*> used;
    // With no current source the next play takes the first of the pool, which gives the loop a
    // known starting point.
    player_->Current.Reset();
    // Eleven plays on ten sources: the first ten go through the pool in order, and the eleventh
    // must reuse the first.
    for (int i = 0; i < 11; ++i) {
        player_->Play(SoundType::Bike_Idle, 0.0f, true, 0.0f, 1.0f, false, 0.0f, 0.1f);
        used.push_back(player_->Current.Get());
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(used[static_cast<size_t>(i)], player_->AllAudioSources[static_cast<size_t>(i)].Get());
    EXPECT_EQ(used[10], first);
    // The pitch equals the time scale, except that a stopped clock gives the minimum pitch instead
    // of zero.
    for (const auto& [scale, pitch] : {std::pair{0.5f, 0.5f}, {1.0f, 1.0f}, {0.0f, VehicleSoundsPlayer::MinPitch}}) {
        engine::Time::set_timeScale(scale);
        runtime_->Step();
        EXPECT_FLOAT_EQ(player_->Current->pitch(), pitch) << scale;
    }
    // Normal time is restored before the fades are awaited, and because the scale is static it
    // would otherwise stay at zero.
    engine::Time::set_timeScale(1.0f);
    // Every other source faded out and lost its clip.
    Run(0.5f);
    for (const auto& s : player_->AllAudioSources) {
        if (s.Get() != player_->Current.Get()) {
            EXPECT_EQ(s->clip(), nullptr);
        }
    }
}

TEST_F(EngineSounds, AGhostHearsItsReplaysThrottleSpeedAndClimb) {
    engine::GameObject* go = engine::GameObject::Create("Ghost");
    // The ghost stays inactive, so its replay doesn't run and the fields set below keep their
    // values.
    go->SetActive(false);
    auto* ghost = go->AddComponent<ReplayPlayer>();
    const VehicleSoundInputs in = VehicleSoundInputs::OfGhost(*ghost, *manager_);
    using S = ReplayPlayer::ReplayPlayerState;
    struct Case {
        S state;
        bool recorded;
        float speedDelta;
        VehicleSoundState sound;
        bool held;
    };
    // A recorded throttle counts while playing. Without one, gaining speed on the ground is taken
    // as throttle, but gaining it in the air or losing it is not. Waiting or stopped replays
    // report no throttle, even a recorded one.
    for (const Case& c : {Case{S::Playing, true, 0.0f, VehicleSoundState::NotMove, true},
                          Case{S::Playing, false, 0.5f, VehicleSoundState::MoveOnGround, true},
                          Case{S::Playing, false, 0.5f, VehicleSoundState::InAir, false},
                          Case{S::Playing, false, -0.5f, VehicleSoundState::MoveOnGround, false},
                          Case{S::AwaitPlay, true, 0.5f, VehicleSoundState::MoveOnGround, false},
                          Case{S::StopPlay, true, 0.5f, VehicleSoundState::MoveOnGround, false}}) {
        // The inputs were made once, before the loop, and must read the ghost and the manager
        // afresh for each case.
        ghost->CurentPlayerState = c.state;
        ghost->_currentAverageSpeedDelta = c.speedDelta;
        manager_->SoundState = c.sound;
        ghost->_accelFromReplay = c.recorded;
        EXPECT_EQ(in.accelHeld(), c.held) << static_cast<int>(c.state) << c.recorded << c.speedDelta;
    }
    ghost->currentAverageSpeed = 32.5f;
    ghost->currentVeclocity = {1.0f, 2.0f, 0.0f};
    // A ratio of 0.5 at 32.5 puts the ghost's top speed at 65.
    EXPECT_FLOAT_EQ(in.speed() / in.topSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(in.verticalSpeed(), 2.0f);
    EXPECT_FALSE(in.rearInAir());
}

TEST(EngineSoundClip, TheEvalValuePicksTheClipNumber) {
    struct Case {
        size_t count;
        float eval;
        int clip;
    };
    // The results fit (count - 1) x eval rounded down: 7 x 0.5 = 3.5 gives clip 3. Values outside
    // 0 to 1 are held to the first or last clip, NaN gives the first, and an empty list gives -1,
    // which is no valid index.
    for (const Case& c : {Case{8, 0.5f, 3}, Case{8, 1.0f, 7}, Case{8, 0.0f, 0}, Case{1, 0.9f, 0}, Case{4, 2.0f, 3},
                          Case{4, -1.0f, 0}, Case{4, std::nanf(""), 0}, Case{0, 0.5f, -1}}) {
        EXPECT_EQ(VehicleSoundsPlayer::ClipIndex(c.count, c.eval), c.clip) << c.count << " " << c.eval;
    }
}

}  // namespace
}  // namespace mx
