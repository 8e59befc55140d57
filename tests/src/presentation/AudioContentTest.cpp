// The shipped audio content: every sound, group, bus and playlist the game plays by name exists, with
// clips, so no call plays an unknown name; a missing content file leaves the game silent, not stopped.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMiddleware.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "src/presentation/audio/GlobalAudioManager.h"

namespace mx {
namespace {

using engine::AudioMiddleware;

class ShippedAudio : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RuntimeSettings settings;
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        AudioMiddleware::Instance().ClearContent();
    }
    void TearDown() override {
        AudioMiddleware::Instance().ClearContent();
        runtime_.reset();
    }
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(ShippedAudio, EveryNameTheGamePlaysExistsWithClips) {
    GlobalAudioManager* audio = GlobalAudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->contentLoaded());
    // The start lights and gate, the interface click, the opponent search and the scene's ambience.
    for (const char* sound : {"TimerRed", "TimerGreen", "StartinGates_fast", "UI Click", "CarouselLoop",
                              "CarouselFoundVFX", GlobalAudioManager::AmbientGroup}) {
        EXPECT_TRUE(AudioMiddleware::PlaySound(sound)) << sound;
        EXPECT_GT(AudioMiddleware::Instance().VoiceCount(sound), 0) << sound;
    }
    AudioMiddleware::FadeBusToVolume("UIVfxLooped", 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(AudioMiddleware::Instance().BusVolume("UIVfxLooped"), 1.0f) << "the fade starts from full";
    EXPECT_TRUE(AudioMiddleware::StartPlaylist(GlobalAudioManager::MenuPlaylist));
    EXPECT_TRUE(AudioMiddleware::Instance().isPlaylistPlaying());

    // Each level's playlist and ambience, as the shipped game dictionary names them.
    std::ifstream in(MX_TEST_GAME_DICTIONARY);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json dictionary = nlohmann::json::parse(text.str());
    ASSERT_FALSE(dictionary.at("LevelsContent").empty());
    for (const nlohmann::json& level : dictionary.at("LevelsContent")) {
        const std::string playlist = level.at("PlaylistName").get<std::string>();
        EXPECT_TRUE(AudioMiddleware::StartPlaylist(playlist)) << playlist;
        EXPECT_TRUE(AudioMiddleware::Instance().isPlaylistPlaying()) << playlist;
        if (level.at("AmbianceSound").is_string()) {
            const std::string ambience = level.at("AmbianceSound").get<std::string>();
            EXPECT_TRUE(AudioMiddleware::PlaySound(ambience)) << ambience;
        }
    }
}

}  // namespace
}  // namespace mx
