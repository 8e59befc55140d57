// The mixer's voices: silent voices keep time with audible ones, and a backward loop stays in its clip.
#include "engine/audio/AudioRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Checks how the renderer moves its voices through their clips, by rendering blocks and reading
// positions back. One test runs an audible and a silent voice side by side, the other loops a
// one-frame clip backwards.
std::shared_ptr<AudioClip> Ramp(int frames, int channels) {
    auto clip = AudioClip::Create("ramp", frames, channels, 48000);
    std::vector<float> data(static_cast<size_t>(frames) * channels);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<float>(i % 7) / 8.0f;
    clip->SetData(data, 0);
    return clip;
}

TEST(AudioRenderer, SilentVoicesMoveOnAndEndLikeAudibleOnes) {
    AudioRenderer renderer(48000, 2);
    const auto clip = Ramp(1000, 2);
    AudioRenderer::VoiceParams audible;
    audible.pitch = 1.37f;
    AudioRenderer::VoiceParams silent = audible;
    silent.gain = 0.0f;
    const auto a = renderer.Start(clip, audible);
    const auto s = renderer.Start(clip, silent);
    std::vector<float> out(2 * 256);
    for (int block = 0; block < 2; ++block) {
        renderer.Render(out.data(), 256);
        // Two blocks at pitch 1.37 cover about 701 of the 1000 frames, so both voices are still
        // inside the clip when compared.
        EXPECT_DOUBLE_EQ(renderer.Position(s), renderer.Position(a));
    }
    // Six blocks would cover about 2104 frames, well past the end.
    for (int block = 0; block < 4; ++block) renderer.Render(out.data(), 256);
    EXPECT_FALSE(renderer.IsPlaying(a));
    EXPECT_FALSE(renderer.IsPlaying(s));
}

TEST(AudioRenderer, BackwardLoopOverAClipShorterThanAStepStaysInside) {
    AudioRenderer renderer(8000, 1);
    auto clip = AudioClip::Create("tick", 1, 1, 48000);  // one frame; a backward step is 18 frames
    AudioRenderer::VoiceParams params;
    params.pitch = -3.0f;
    params.loop = true;
    const auto id = renderer.Start(clip, params);
    std::vector<float> out(64);
    renderer.Render(out.data(), 64);
    // Without wrapping, 64 steps of 18 frames would end near -1152.
    EXPECT_GE(renderer.Position(id), -18.0);
    EXPECT_TRUE(renderer.IsPlaying(id));
}

}  // namespace
}  // namespace engine
