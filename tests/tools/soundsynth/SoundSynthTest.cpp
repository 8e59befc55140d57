// The sound tool: the WAV files it writes read back through the engine's loader, the engines' pitch
// follows their rev curves (the two-stroke firing twice as often at the same rpm), loops hold whole
// firings, and the content files name only files it wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "tools/soundsynth/src/AudioContent.h"
#include "tools/soundsynth/src/EngineSynth.h"
#include "tools/soundsynth/src/Wav.h"

namespace tools::soundsynth {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Firings a second: past the first dip of the autocorrelation, the first lag nearly as strong as the
// best one (every multiple of the period scores alike).
float FundamentalHz(const std::vector<float>& s) {
    const size_t n = std::min<size_t>(s.size() / 2, 8000);
    std::vector<double> score(2000, 0.0);
    for (size_t lag = 0; lag < score.size(); ++lag) {
        for (size_t i = 0; i < n; ++i) score[lag] += s[i] * s[i + lag];
    }
    // Past the first dip: a short lag always correlates with itself.
    size_t first = 1;
    while (first < score.size() && score[first] > 0.0) ++first;
    double best = 0.0;
    for (size_t lag = first; lag < score.size(); ++lag) best = std::max(best, score[lag]);
    for (size_t lag = first; lag + 1 < score.size(); ++lag) {
        if (score[lag] >= 0.9 * best && score[lag] >= score[lag + 1]) return static_cast<float>(kRate) / lag;
    }
    return 0.0f;
}

TEST(SoundSynthWav, EncodedSamplesReadBackThroughTheEngineLoaderClampedAndWithoutNaN) {
    const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 2.0f, -2.0f, std::nanf("")};
    const std::vector<uint8_t> bytes = EncodeWav(samples);
    auto clip = engine::AudioClip::FromWavBytes("t", bytes);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency(), kRate);
    EXPECT_EQ(clip->channels(), 1);
    ASSERT_EQ(clip->samples(), 6);
    const float want[] = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.0f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(clip->SampleAt(i, 0), want[i], 1e-3f) << i;
}

TEST(SoundSynthEngine, FiringRateFollowsRpmAndStroke) {
    // 3000 rpm: a four-stroke single fires 25 times a second, a two-stroke 50 times.
    EXPECT_NEAR(FundamentalHz(SynthEngineLoop(Stroke::Four, 3000.0f, 1.0f, 1)), 25.0f, 1.0f);
    EXPECT_NEAR(FundamentalHz(SynthEngineLoop(Stroke::Two, 3000.0f, 1.0f, 1)), 50.0f, 2.0f);
    // A loop is a whole number of firings long, so it repeats without a seam.
    const std::vector<float> loop = SynthEngineLoop(Stroke::Four, 1400.0f, 1.0f, 1);
    const double firings = static_cast<double>(loop.size()) / kRate * (1400.0 / 120.0);
    EXPECT_NEAR(firings, std::round(firings), 0.01);
}

TEST(SoundSynthContent, EveryNamedFileExistsAndLoadsAndBothEnginesHaveEveryKind) {
    const fs::path dir = fs::temp_directory_path() / "mx_soundsynth_test";
    fs::remove_all(dir);
    std::string error;
    ASSERT_TRUE(WriteAudioContent(dir.string(), &error)) << error;
    const auto read = [&](const char* name) {
        std::ifstream in(dir / name);
        std::stringstream text;
        text << in.rdbuf();
        return json::parse(text.str());
    };
    const json content = read(kMiddlewareFile);
    for (const json& g : content.at("soundGroups")) {
        for (const json& clip : g.at("clips"))
            EXPECT_NE(engine::AudioClip::LoadWav((dir / clip.get<std::string>()).string()), nullptr) << clip;
    }
    for (const json& p : content.at("playlists")) {
        ASSERT_FALSE(p.at("songs").empty()) << p.at("name");
        for (const json& song : p.at("songs")) EXPECT_TRUE(fs::exists(dir / song.get<std::string>())) << song;
    }
    const json table = read(kEngineTableFile);
    for (const char* stroke : {"Vehicle4Stroke", "Vehicle2Stroke"}) {
        std::set<std::string> kinds;
        for (const json& item : table.at(stroke)) {
            kinds.insert(item.at("soundType").get<std::string>());
            for (const json& clip : item.at("clips")) {
                auto loaded = engine::AudioClip::LoadWav((dir / clip.get<std::string>()).string());
                ASSERT_NE(loaded, nullptr) << clip;
                EXPECT_GT(loaded->length(), 0.1f) << clip;
            }
        }
        EXPECT_EQ(kinds.size(), 11u) << stroke;  // every sound kind the engine sound code plays
    }
    // A folder that cannot be made is reported, not crashed on.
    EXPECT_FALSE(WriteAudioContent((dir / kMiddlewareFile / "x").string(), &error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tools::soundsynth
