// WAV parsing into clips.
#include "engine/audio/AudioClip.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

// Builds WAV files in memory and checks what AudioClip makes of them. Wav writes the header fields
// and an extra chunk before the samples, and the tests vary the format, cut the bytes short or
// hand over input that has to be refused.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                         const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        // WAV numbers are little-endian, so the lowest byte goes first.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    // push_back only: GCC 12 warns falsely on vector::insert of small ranges.
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    u32(static_cast<uint32_t>(36 + data.size()));
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(format);
    u16(channels);
    u32(rate);
    // Bytes per second: 22050 Hz, 2 channels and 16 bits give 88200. The next field is the size of
    // one frame, here 4 bytes.
    u32(rate * channels * bits / 8);
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(bits);
    tag("LIST");  // an unrelated chunk before the data must be skipped
    u32(3);
    tag("abc");  // odd size, padded with the terminating zero
    tag("data");
    u32(static_cast<uint32_t>(data.size()));
    for (uint8_t b : data) out.push_back(b);
    return out;
}

TEST(AudioClip, ParsesPcmFormats) {
    // 16-bit stereo: (0.5, -0.5), (-1, ~1)
    auto s16 = Wav(1, 2, 22050, 16, {0x00, 0x40, 0x00, 0xC0, 0x00, 0x80, 0xFF, 0x7F});
    auto clip = AudioClip::FromWavBytes("engine", s16);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 2);
    // Samples are scaled by 32768: 0x4000 is 16384, which gives 0.5.
    EXPECT_FLOAT_EQ(clip->SampleAt(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip->SampleAt(0, 1), -0.5f);
    EXPECT_FLOAT_EQ(clip->SampleAt(1, 0), -1.0f);
    // The largest 16-bit value is 32767, just short of 1, so this check needs a tolerance.
    EXPECT_NEAR(clip->SampleAt(1, 1), 1.0f, 1e-4f);
    // Reading past the last frame gives silence.
    EXPECT_FLOAT_EQ(clip->SampleAt(5, 0), 0.0f);

    auto u8 = AudioClip::FromWavBytes("click", Wav(1, 1, 8000, 8, {128, 255, 0}));
    ASSERT_TRUE(u8);
    // 8-bit samples are unsigned with silence at 128, so byte 0 is the lowest level, -1.
    EXPECT_FLOAT_EQ(u8->SampleAt(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(u8->SampleAt(2, 0), -1.0f);
    EXPECT_NEAR(u8->length(), 3.0f / 8000.0f, 1e-7f);

    float f = 0.25f;
    std::vector<uint8_t> fb(4);
    std::memcpy(fb.data(), &f, 4);
    auto fl = AudioClip::FromWavBytes("float", Wav(3, 1, 48000, 32, fb));
    ASSERT_TRUE(fl);
    EXPECT_FLOAT_EQ(fl->SampleAt(0, 0), 0.25f);

    auto s24 = AudioClip::FromWavBytes("s24", Wav(1, 1, 48000, 24, {0x00, 0x00, 0xC0}));
    ASSERT_TRUE(s24);
    // Read low byte first this is 0xC00000, or -4194304 as a signed 24-bit number; divided by
    // 8388608 it is -0.5.
    EXPECT_FLOAT_EQ(s24->SampleAt(0, 0), -0.5f);
}

TEST(AudioClip, TruncatedDataKeepsWhatIsThere) {
    auto bytes = Wav(1, 1, 8000, 16, {0x00, 0x40, 0x00, 0x40, 0x00, 0x40});
    bytes.resize(bytes.size() - 3);  // one and a half samples gone
    auto clip = AudioClip::FromWavBytes("cut", bytes);
    ASSERT_TRUE(clip);
    // The header still announces 6 bytes but 3 remain: one whole sample, and a half that is
    // dropped.
    EXPECT_EQ(clip->samples(), 1);
}

TEST(AudioClip, RejectsFilesItCannotPlay) {
    LogCapture log;
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '},
        Wav(2, 1, 8000, 4, {0, 0}),   // ADPCM
        Wav(1, 0, 8000, 16, {0, 0}),  // no channels
    };
    for (const auto& b : bad) EXPECT_EQ(AudioClip::FromWavBytes("bad", b), nullptr);
    // One error for each refused input. The count is taken before LoadWav, so that call's own
    // logging does not affect it.
    EXPECT_EQ(log.Count(LogType::Error), 4);
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/clip.wav"), nullptr);
}

}  // namespace
}  // namespace engine
