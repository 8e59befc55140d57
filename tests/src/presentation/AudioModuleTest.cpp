// The audio module on the shipped audio content: the music and sound switches stored in the engine's
// store and set on the mixer, the opponent search's fades, the menu music restarted at each menu load,
// and a scene manager's playlist, ambience, clicks and stops, as the audio recorder saw them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "src/content/Loader.h"
#include "src/presentation/audio/AudioManager.h"
#include "src/presentation/audio/AudioPlayer.h"
#include "src/presentation/audio/AudioService.h"
#include "src/presentation/audio/GlobalAudioManager.h"
#include "src/presentation/audio/MusicSets.h"
#include "src/race/TrackLevelInfo.h"
#include "tests/support/TestFolders.h"

namespace mx {
namespace {

using engine::AudioMiddleware;
using engine::storage::PlayerPrefs;

// Drives the game's audio classes on a headless runtime and judges them by what they leave behind:
// stored preferences, mixer levels and the recorder's list of middleware calls. The fixture gives
// each test a fresh data folder and an empty record, and its helpers flatten that record to short
// strings or read one mixer level. The tests then go from the switches and timed fades to scene
// loads, a scene manager's whole life and the choice of music for a race. Most effects appear only
// after a runtime step, so a test steps before it looks.
class AudioModule : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = test::FreshTestFolder("mx_audio_module_");
        engine::RuntimeSettings settings;
        settings.logToConsole = false;
        // Preferences live under this folder, so a new one means no stored switch, which the
        // first-run checks rely on.
        settings.persistentDataPath = folder_.string();
        runtime_ = std::make_unique<engine::Runtime>(settings);
        AudioMiddleware::Instance().ClearContent();
        GlobalAudioManager::Instance();
        // Cleared last, so calls made while the global manager sets itself up do not show in a
        // test's record.
        Recorder().Clear();
    }
    void TearDown() override {
        AudioMiddleware::Instance().ClearContent();
        runtime_.reset();
        // The store is closed before its folder is deleted. The error_code overload keeps a failed
        // delete from throwing out of the teardown.
        PlayerPrefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    static engine::AudioRecorder& Recorder() { return engine::AudioSystem::Instance().recorder(); }
    // "kind name" of each middleware call, voices left out.
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const auto& r : Recorder().records()) {
            // A call without a name still gets the separator, which is why the expected lists
            // contain "StopEverything " with a trailing space.
            if (r.kind != "voice") calls.push_back(r.kind + " " + r.name);
        }
        return calls;
    }
    static float Mixer(const char* name) {
        // Starts at 1, a level no test expects, so a lookup that leaves it untouched cannot pass
        // for 0 or -80.
        float db = 1.0f;
        engine::AudioMixer::main()->GetFloat(name, db);
        return db;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(AudioModule, SwitchesAreOnAtFirstRunAndMutingStoresTheSilentLevelUnderItsKey) {
    EXPECT_TRUE(AudioPlayer::IsMusicOn());
    EXPECT_TRUE(AudioPlayer::IsSoundsOn());
    // Moved off 0 first, so the 0 read after the step shows that the new player wrote the level
    // itself.
    engine::AudioMixer::main()->SetFloat(AudioPlayer::MusicVolume, -20.0f);
    engine::GameObject::Create("Audio")->AddComponent<AudioPlayer>();
    runtime_->Step();
    EXPECT_FLOAT_EQ(Mixer(AudioPlayer::MusicVolume), 0.0f);
    EXPECT_FLOAT_EQ(Mixer(AudioPlayer::SoundsVolume), 0.0f);

    // One name serves as both preference key and mixer parameter, and muting writes -80 to both at
    // once. The sound switch has its own key and must not move.
    AudioPlayer::MuteMusic(true);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(AudioPlayer::MusicVolume), -80.0f);
    EXPECT_FLOAT_EQ(Mixer(AudioPlayer::MusicVolume), -80.0f);
    EXPECT_FALSE(AudioPlayer::IsMusicOn());
    EXPECT_TRUE(AudioPlayer::IsSoundsOn());
    // The next start sets the stored level on the mixer.
    engine::AudioMixer::main()->SetFloat(AudioPlayer::MusicVolume, 0.0f);
    // The mixer was just put back to 0 by hand while the store still holds -80, so the level read
    // after the step can only have come from the store.
    engine::GameObject::Create("Audio2")->AddComponent<AudioPlayer>();
    runtime_->Step();
    EXPECT_FLOAT_EQ(Mixer(AudioPlayer::MusicVolume), -80.0f);

    // The settings object works on the same stored levels as the static calls: it lifts the music
    // mute that was set through AudioPlayer above.
    AudioPlayer::Settings settings;
    settings.MuteSounds(true);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(AudioPlayer::SoundsVolume), -80.0f);
    EXPECT_FALSE(settings.IsSoundsOn());
    settings.MuteMusic(false);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(AudioPlayer::MusicVolume), 0.0f);
    EXPECT_TRUE(settings.IsMusicOn());
}

TEST_F(AudioModule, TheSearchScreensFadeUpOverOneSecondAndDownOverOneAndAHalf) {
    AudioService audio;
    audio.PlaySound("CarouselLoop");
    audio.MakeBusLoud("UIVfxLooped");
    audio.MakePlaylistQuite();
    audio.MakeBusQuite("UIVfxLooped", true);
    audio.MakePlaylistLoud();
    audio.StopSound("UIVfxLooped");
    // In a fade record volume is the target and value the duration in seconds. Bus and playlist
    // move in opposite directions here, so the bus durations run 1 then 1.5 and the playlist's 1.5
    // then 1.
    const auto fades = Recorder().Find("FadeBusToVolume", "UIVfxLooped");
    ASSERT_EQ(fades.size(), 2u);
    EXPECT_FLOAT_EQ(fades[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(fades[0].value, 1.0f);
    EXPECT_FLOAT_EQ(fades[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(fades[1].value, 1.5f);
    EXPECT_TRUE(fades[1].flag);
    const auto playlist = Recorder().Find("FadePlaylistToVolume");
    ASSERT_EQ(playlist.size(), 2u);
    EXPECT_FLOAT_EQ(playlist[0].value, 1.5f);
    EXPECT_FLOAT_EQ(playlist[1].value, 1.0f);
    // StopSound was given a bus name, and it is recorded as a stop of the bus, not of a single
    // sound.
    EXPECT_EQ(Recorder().Count("StopBus", "UIVfxLooped"), 1u);
    // Only the one PlaySound starts a voice; fades and stops add none.
    EXPECT_EQ(Recorder().Count("voice"), 1u);
}

TEST_F(AudioModule, EachMenuLoadStopsEverythingAndRestartsTheMenuMusic) {
    // The scenes have empty builders, so whatever is recorded comes from the reaction to the load
    // itself.
    engine::SceneManager::RegisterScene(Loader::MenuScene, [](engine::Scene) {});
    engine::SceneManager::RegisterScene("Other", [](engine::Scene) {});
    for (const char* scene : {Loader::MenuScene, "Other", Loader::MenuScene}) {
        engine::SceneManager::LoadScene(scene);
        runtime_->Step();
    }
    // Three loads give two pairs of calls, since "Other" triggers nothing. The stop has to come
    // before the start, or it would silence the playlist just begun.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"StopEverything ", "StartPlaylist MenuMusic", "StopEverything ",
                                                 "StartPlaylist MenuMusic"}));
    EXPECT_TRUE(AudioMiddleware::Instance().isPlaylistPlaying());
}

TEST_F(AudioModule, ASceneManagerPlaysTheLevelsMusicClicksAndStopsWhenItsSceneGoes) {
    // The buttons exist before the manager is built and stepped. The two whose names end in _clck
    // get the click sound, the inactive one included, while "Silent" does not, hence the count of
    // 2 below.
    auto* play = engine::GameObject::Create("Play_clck")->AddComponent<engine::Button>();
    engine::GameObject* hidden = engine::GameObject::Create("Hidden_clck");
    auto* hiddenButton = hidden->AddComponent<engine::Button>();
    hidden->SetActive(false);
    auto* silent = engine::GameObject::Create("Silent")->AddComponent<engine::Button>();
    AudioManager::BuildScene();
    runtime_->Step();
    ILevelMusic* music = ILevelMusic::Current();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(GlobalAudioManager::Instance()->CurrentManager, music);
    music->SetMusicList("Desert");
    music->StartAmbianceSound("ambience_wind");
    play->onClick.Invoke();
    hiddenButton->onClick.Invoke();
    silent->onClick.Invoke();
    EXPECT_EQ(Recorder().Count("PlaySound", "UI Click"), 2u);
    EXPECT_EQ(AudioMiddleware::Instance().currentPlaylist(), "Desert");
    EXPECT_TRUE(AudioMiddleware::Instance().IsSoundPlaying("ambience_wind"));

    // Drops the calls made so far, so the list below holds only what the manager's destruction
    // causes.
    Recorder().Clear();
    engine::Object::DestroyImmediate(engine::Object::FindObjectOfType<AudioManager>()->gameObject());
    // The current music is null once its manager is gone, so code that may run between scenes has
    // to check for it.
    EXPECT_EQ(ILevelMusic::Current(), nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"StopPlaylist Desert", "StopAllOfSound Ambient",
                                                 "StopAllOfSound ambience_wind"}));
    EXPECT_FALSE(AudioMiddleware::Instance().IsSoundPlaying("ambience_wind"));
    EXPECT_FALSE(AudioMiddleware::Instance().isPlaylistPlaying());
}

TEST_F(AudioModule, TheTurnSelectionSwapsInTheSuddenDeathOrSpecialModeMusic) {
    AudioManager::BuildScene();
    auto* sets = engine::GameObject::Create("MusicSets")->AddComponent<MusicSets>();
    runtime_->Step();
    struct Case {
        const char* name;
        bool series;
        PlayMode mode;
        int race;  // the third race of a series is its sudden death
        std::vector<std::string> calls;
    };
    const GameLevel track("mx_d1_l1", "", "MX_D1_L1", 2, 0, 0, 0);
    // Sudden death is tested against special mode in the last case: in race 3 of a special series
    // only the sudden-death playlist starts, and the crowd ambience that race 1 plays is left out.
    // A regular race, or none at all, makes no call and leaves the level's own music alone.
    for (const Case& c :
         {Case{"no series", false, PlayMode::Multiplayer, 1, {}},
          Case{"a regular race", true, PlayMode::Multiplayer, 1, {}},
          Case{"sudden death", true, PlayMode::Multiplayer, 3, {"StartPlaylist SuddenDeath"}},
          Case{"special mode",
               true,
               PlayMode::SpecialVesk,
               1,
               {"StartPlaylist SpecialMode", "PlaySound ambience_crowd"}},
          Case{"special mode in sudden death", true, PlayMode::SpecialVesk, 3, {"StartPlaylist SuddenDeath"}}}) {
        // Stays null for the case without a series, which Initialize must accept.
        std::shared_ptr<TrackLevelInfo> info;
        if (c.series) {
            info = std::make_shared<TrackLevelInfo>(c.mode, std::nullopt, track, false, std::function<void()>());
            info->set_CurrentRacing(c.race);
        }
        // Initialize takes the race from the loader, so this has to be set before each call. The
        // same component is initialised again for every case, and the record is cleared in between
        // to keep their calls apart.
        Loader::Instance()->set_LoadingTrackLevel(info);
        Recorder().Clear();
        sets->Initialize();
        EXPECT_EQ(Calls(), c.calls) << c.name;
    }
}

}  // namespace
}  // namespace mx
