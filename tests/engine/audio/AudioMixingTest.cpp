// Mixer parameters, the silent output, sources and the middleware facade.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Runs the mixer, the named-sound layer and single sources, and reads the results from gains,
// playback times and the log of the system's recorder. The middleware and the audio system are
// singletons, so the fixtures clear content or recorder before each test. Time passes only when a
// test ticks the system or steps the runtime. Tone supplies clips of constant level, which makes
// durations and peaks easy to work out by hand.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, float level = 0.5f) {
    const int rate = 8000;
    auto c = AudioClip::Create(name, static_cast<int>(seconds * rate), 1, rate);
    std::vector<float> data(static_cast<size_t>(seconds * rate), level);
    c->SetData(data, 0);
    return c;
}

TEST(AudioMixer, ExposedDecibelParametersDriveGroupGain) {
    auto m = AudioMixer::CreateDefault();
    // Starts at 1 so that reading 0 below proves GetFloat wrote the value.
    float v = 1.0f;
    ASSERT_TRUE(m->GetFloat("MusicVolume", v));
    EXPECT_EQ(v, 0.0f);
    EXPECT_FLOAT_EQ(m->GroupGain("Music"), 1.0f);
    EXPECT_TRUE(m->SetFloat("MusicVolume", -80.0f));
    // Tested for exact zero: plain decibel conversion of -80 would leave a gain of 0.0001, so this
    // level has to count as silence.
    EXPECT_EQ(m->GroupGain("Music"), 0.0f);
    EXPECT_FLOAT_EQ(m->GroupGain("Sounds"), 1.0f);
    EXPECT_TRUE(m->SetFloat("SoundsVolume", -6.0206f));
    // A gain of 10^(-6.0206 / 20) is one half.
    EXPECT_NEAR(m->GroupGain("Sounds"), 0.5f, 1e-3f);
    LogCapture log;
    EXPECT_FALSE(m->SetFloat("Missing", 0.0f));
    EXPECT_FALSE(m->SetFloat("MusicVolume", std::nanf("")));
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_TRUE(m->ClearFloat("MusicVolume"));
    // Clearing the parameter brings back its starting level of 0 dB.
    EXPECT_FLOAT_EQ(m->GroupGain("Music"), 1.0f);
    auto fromJson =
        AudioMixer::FromJson(R"({"name": "M", "groups": [{"name": "Music", "volumeParameter": "MusicVolume"}]})");
    ASSERT_TRUE(fromJson);
    EXPECT_TRUE(fromJson->SetFloat("MusicVolume", -80));
}

// Sets up a known set of sounds: two looping groups, of which only CarouselLoop is on the bus, a
// one-shot group with two variations, and a looping playlist of two songs.
class Middleware : public ::testing::Test {
protected:
    void SetUp() override {
        auto& m = AudioMiddleware::Instance();
        // Removes whatever an earlier test left in the singleton before new content is added.
        m.ClearContent();
        mixer = AudioMixer::CreateDefault();
        m.set_mixer(mixer);
        m.AddBus({"UIVfxLooped", 1.0f, ""});
        m.AddSoundGroup({"CarouselLoop", {Tone("loop", 0.5f)}, 1.0f, "UIVfxLooped", "Sounds", true});
        m.AddSoundGroup({"UI Click", {Tone("click_a", 0.1f), Tone("click_b", 0.1f)}, 1.0f, "", "Sounds", false});
        m.AddSoundGroup({"Ambient", {Tone("wind", 1.0f)}, 0.5f, "", "Sounds", true});
        m.AddPlaylist({"MenuMusic", {Tone("song1", 0.2f), Tone("song2", 0.2f)}, true, "Music"});
        // Cleared last, so the counts in a test cover only its own calls.
        AudioSystem::Instance().recorder().Clear();
    }
    void TearDown() override { AudioMiddleware::Instance().ClearContent(); }
    static void Tick(float seconds, float step = 0.05f) {
        // The small margin absorbs rounding in the running sum, which could otherwise add a step:
        // 0.2 s at 0.05 s must be four steps.
        for (float t = 0; t < seconds - 1e-6f; t += step) AudioSystem::Instance().Tick(step);
    }
    AudioRecorder& rec() { return AudioSystem::Instance().recorder(); }
    std::shared_ptr<AudioMixer> mixer;
};

TEST_F(Middleware, NamedSoundsPlayVariationsInTurnAndFinish) {
    EXPECT_TRUE(AudioMiddleware::PlaySound("UI Click"));
    EXPECT_TRUE(AudioMiddleware::PlaySound("UI Click"));
    // The recorder keeps calls and started voices apart: "PlaySound" entries are requests, "voice"
    // entries are clips that really began.
    const auto voices = rec().Find("voice");
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].name, "click_a");
    EXPECT_EQ(voices[1].name, "click_b");
    EXPECT_EQ(rec().Count("PlaySound", "UI Click"), 2u);
    EXPECT_EQ(AudioMiddleware::Instance().VoiceCount("UI Click"), 2);
    Tick(0.2f);
    EXPECT_FALSE(AudioMiddleware::Instance().IsSoundPlaying("UI Click")) << "one-shot voices end with their clip";
}

TEST_F(Middleware, UnknownNamesPlayNothingAndLogOnce) {
    LogCapture log;
    EXPECT_FALSE(AudioMiddleware::PlaySound("TimerRed"));
    EXPECT_FALSE(AudioMiddleware::PlaySound("TimerRed"));
    EXPECT_FALSE(AudioMiddleware::StartPlaylist("NoSuchList"));
    AudioMiddleware::FadeBusToVolume("NoBus", 0.0f, 1.0f);
    // Three warnings for four calls: the repeated TimerRed is reported once, the playlist and the
    // bus once each.
    EXPECT_EQ(log.Count(LogType::Warning), 3);
    EXPECT_EQ(rec().Count("voice"), 0u);
    EXPECT_EQ(rec().Count("PlaySound", "TimerRed"), 2u) << "the calls themselves are still recorded";
}

TEST_F(Middleware, BusFadeWithStopAfterFadeStopsItsVoices) {
    AudioMiddleware::PlaySound("CarouselLoop");
    AudioMiddleware::PlaySound("Ambient");
    AudioMiddleware::FadeBusToVolume("UIVfxLooped", 0.0f, 1.5f, true);
    Tick(0.75f);
    // Half of the 1.5 s fade has passed. The tolerance is a little more than one 0.05 s tick,
    // which moves the volume by about 0.033.
    EXPECT_NEAR(AudioMiddleware::Instance().BusVolume("UIVfxLooped"), 0.5f, 0.04f);
    // The clip lasts 0.5 s, so a voice still playing after 0.75 s has looped.
    EXPECT_TRUE(AudioMiddleware::Instance().IsSoundPlaying("CarouselLoop"));
    // Brings the total to 1.55 s, just past the end of the fade, when the stop takes effect.
    Tick(0.8f);
    EXPECT_FALSE(AudioMiddleware::Instance().IsSoundPlaying("CarouselLoop"));
    EXPECT_TRUE(AudioMiddleware::Instance().IsSoundPlaying("Ambient")) << "voices off the bus go on";
    AudioMiddleware::FadeBusToVolume("UIVfxLooped", 1.0f, 1.0f);
    Tick(1.05f);
    EXPECT_FLOAT_EQ(AudioMiddleware::Instance().BusVolume("UIVfxLooped"), 1.0f);
    const auto fades = rec().Find("FadeBusToVolume", "UIVfxLooped");
    ASSERT_EQ(fades.size(), 2u);
    EXPECT_TRUE(fades[0].flag);
    // For a fade the recorded value is its duration, not the target volume.
    EXPECT_FLOAT_EQ(fades[0].value, 1.5f);
}

TEST_F(Middleware, PlaylistAdvancesLoopsAndFades) {
    ASSERT_TRUE(AudioMiddleware::StartPlaylist("MenuMusic"));
    Tick(0.35f);
    Tick(0.35f);
    const auto voices = rec().Find("voice");
    // Songs of 0.2 s change at 0.2, 0.4 and 0.6 s, so after 0.7 s a fourth voice may have started
    // too.
    ASSERT_GE(voices.size(), 3u);
    EXPECT_EQ(voices[0].name, "song1");
    EXPECT_EQ(voices[1].name, "song2");
    EXPECT_EQ(voices[2].name, "song1") << "the list loops";
    AudioMiddleware::FadePlaylistToVolume(0.0f, 1.5f);
    Tick(1.5f);
    EXPECT_NEAR(AudioMiddleware::Instance().playlistVolume(), 0.0f, 1e-5f);
    // Fading to zero only silences the playlist; it runs on until StopPlaylist.
    EXPECT_TRUE(AudioMiddleware::Instance().isPlaylistPlaying());
    AudioMiddleware::StopPlaylist();
    EXPECT_FALSE(AudioMiddleware::Instance().isPlaylistPlaying());
}

TEST_F(Middleware, StopEverythingAndStopGroupAndMutedMixer) {
    AudioMiddleware::PlaySound("Ambient");
    AudioMiddleware::PlaySound("CarouselLoop");
    AudioMiddleware::StopAllOfSound("Ambient");
    EXPECT_FALSE(AudioMiddleware::Instance().IsSoundPlaying("Ambient"));
    EXPECT_TRUE(AudioMiddleware::Instance().IsSoundPlaying("CarouselLoop"));
    AudioMiddleware::StartPlaylist("MenuMusic");
    AudioMiddleware::StopEverything();
    EXPECT_FALSE(AudioMiddleware::Instance().isPlaylistPlaying());
    EXPECT_FALSE(AudioMiddleware::Instance().IsSoundPlaying("CarouselLoop"));
    // The voices must be gone at once, without a tick in between.
    EXPECT_EQ(AudioSystem::Instance().renderer().voiceCount(), 0u);

    mixer->SetFloat("SoundsVolume", -80.0f);
    AudioMiddleware::PlaySound("Ambient");
    Tick(0.1f);
    EXPECT_EQ(AudioSystem::Instance().lastPeak(), 0.0f) << "muted sounds reach the output silent";
    mixer->SetFloat("SoundsVolume", 0.0f);
    // The sound is not started again: the new mixer level has to reach the voice that is already
    // playing.
    Tick(0.1f);
    EXPECT_NEAR(AudioSystem::Instance().lastPeak(), 0.25f, 1e-3f) << "level 0.5 at group volume 0.5";
}

TEST_F(Middleware, DelayedSoundStartsLater) {
    AudioMiddleware::PlaySound("UI Click", 1.0f, std::nullopt, 0.4f);
    EXPECT_EQ(rec().Count("voice"), 0u);
    Tick(0.3f);
    EXPECT_EQ(rec().Count("voice"), 0u);
    // Now 0.45 s have passed, beyond the 0.4 s delay.
    Tick(0.15f);
    EXPECT_EQ(rec().Count("voice"), 1u);
}

TEST_F(Middleware, ContentFileRefusesPathsOutsideItsFolder) {
    LogCapture log;
    ASSERT_TRUE(AudioMiddleware::Instance().LoadContentJson(
        R"({"soundGroups": [{"name": "Evil", "clips": ["../../etc/passwd", "/etc/passwd"]}]})", "/tmp"));
    EXPECT_EQ(log.Count(LogType::Error), 2);
    // Both clips were refused but the load itself succeeded, so the group has nothing to play.
    EXPECT_FALSE(AudioMiddleware::PlaySound("Evil"));
    EXPECT_FALSE(AudioMiddleware::Instance().LoadContentJson("{", "/tmp"));
}

class SourceLoop : public ::testing::Test {
protected:
    void SetUp() override { AudioSystem::Instance().recorder().Clear(); }
    Runtime rt;
};

TEST_F(SourceLoop, PlayAdvancesTimeAndEndsUnlessLooping) {
    // The times below count on the silent output, where stepping the runtime moves playback.
    ASSERT_EQ(AudioSystem::Instance().output(), AudioSystem::Output::Silent);
    GameObject* go = GameObject::Create("Engine");
    auto* src = go->AddComponent<AudioSource>();
    src->set_clip(Tone("idle", 0.5f));
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    rt.Step(0.2f);
    EXPECT_NEAR(src->time(), 0.2f, 0.01f);
    src->set_pitch(2.0f);
    rt.Step(0.1f);
    // At pitch 2 a step of 0.1 s covers 0.2 s of the clip, taking it from 0.2 to 0.4.
    EXPECT_NEAR(src->time(), 0.4f, 0.01f);
    rt.Step(0.2f);
    EXPECT_FALSE(src->isPlaying());
    src->set_loop(true);
    src->set_pitch(1.0f);
    src->Play();
    rt.Step(0.3f);
    rt.Step(0.3f);
    EXPECT_TRUE(src->isPlaying());
    // 0.6 s into a 0.5 s loop is 0.1 s into its second pass.
    EXPECT_NEAR(src->time(), 0.1f, 0.01f);
    src->set_time(0.45f);
    EXPECT_NEAR(src->time(), 0.45f, 1e-3f);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    // A position set before Play is where playing starts (engine sounds start part-way in).
    src->set_loop(false);
    src->set_time(0.3f);
    src->Play();
    EXPECT_NEAR(src->time(), 0.3f, 1e-3f);
    rt.Step(0.1f);
    EXPECT_NEAR(src->time(), 0.4f, 0.01f);
}

TEST_F(SourceLoop, DelayedOneShotMuteAndMixerGroup) {
    GameObject* go = GameObject::Create("Props");
    auto* src = go->AddComponent<AudioSource>();
    src->set_clip(Tone("gate", 1.0f));
    src->PlayDelayed(0.5f);
    rt.Step(0.3f);
    // A source waiting out its delay does not count as playing yet.
    EXPECT_FALSE(src->isPlaying());
    rt.Step(0.3f);
    EXPECT_TRUE(src->isPlaying());
    src->PlayOneShot(Tone("bump", 0.1f), 0.5f);
    EXPECT_EQ(AudioSystem::Instance().recorder().Count("oneshot", "bump"), 1u);
    EXPECT_NEAR(AudioSystem::Instance().recorder().Find("oneshot")[0].volume, 0.5f, 1e-5f);
    src->set_mute(true);
    EXPECT_EQ(src->EffectiveGain(), 0.0f);
    src->set_mute(false);
    auto mixer = AudioMixer::CreateDefault();
    src->set_outputAudioMixerGroup(mixer->FindGroup("Music"));
    mixer->SetFloat("MusicVolume", -80.0f);
    // A muted mixer group silences the source even though its own volume is untouched.
    EXPECT_EQ(src->EffectiveGain(), 0.0f);
    mixer->SetFloat("MusicVolume", 0.0f);
    src->set_volume(0.8f);
    EXPECT_FLOAT_EQ(src->EffectiveGain(), 0.8f);
}

TEST_F(SourceLoop, SpatialSourcesFadeWithDistanceFromTheListener) {
    GameObject* ears = GameObject::Create("Listener");
    ears->AddComponent<AudioListener>();
    GameObject* bike = GameObject::Create("Bike");
    auto* src = bike->AddComponent<AudioSource>();
    src->set_spatialBlend(1.0f);
    src->set_minDistance(1.0f);
    src->set_maxDistance(100.0f);
    bike->transform()->set_position(Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(src->EffectiveGain(), 1.0f);
    bike->transform()->set_position(Vector3(0, 0, 4));
    // Beyond the minimum distance the gain falls as minimum over distance: 1 / 4 is 0.25.
    EXPECT_NEAR(src->EffectiveGain(), 0.25f, 1e-5f);
    src->set_spatialBlend(0.0f);
    EXPECT_FLOAT_EQ(src->EffectiveGain(), 1.0f) << "2D sources ignore distance";
}

}  // namespace
}  // namespace engine
