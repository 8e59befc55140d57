/*
 * Holds sound as interleaved floats, made as silence or decoded from a WAV file. LoadWav reads the
 * file into memory and passes it to FromWavBytes, which walks the chunks, checks the format and
 * converts the samples to -1..1. Failures are logged and give a null clip. The accessors take
 * offsets in frames and multiply by the channel count to index the data.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// Builds the value from little-endian bytes, whatever the host's byte order or the pointer's
// alignment. The top byte is cast first so the shift can't reach a sign bit.
uint32_t ReadU32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples, int channels, int frequency) {
    // A length of 0 is accepted and gives an empty clip.
    if (lengthSamples < 0 || channels <= 0 || channels > 16 || frequency <= 0) {
        Debug::LogError("AudioClip.Create: invalid clip size for '" + name + "'");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->set_name(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->data_.assign(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels), 0.0f);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    // Opened at the end so that tellg gives the file size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        Debug::LogError("AudioClip: cannot open '" + path + "'");
        return nullptr;
    }
    // One read of the whole file: the sound tables load dozens of clips at a scene's start.
    const std::streamoff size = in.tellg();
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    // An empty file skips the read and is rejected by the header check in FromWavBytes.
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Debug::LogError("AudioClip: cannot read '" + path + "'");
        return nullptr;
    }
    // The clip is named after the file without folder or extension: "sounds/door.wav" becomes
    // "door".
    return FromWavBytes(std::filesystem::path(path).stem().string(), bytes);
}

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(const std::string& name, std::span<const uint8_t> bytes) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
        Debug::LogError("AudioClip: '" + name + "' is not a usable WAV file: " + why);
        return nullptr;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return fail("missing RIFF/WAVE header");
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    // Each chunk starts with a 4-byte id and a 4-byte size. Decoding waits until the loop ends, so
    // fmt and data may come in either order, and unknown chunks are passed over.
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        const uint32_t size = ReadU32(chunk + 4);
        const size_t body = pos + 8;
        const size_t avail = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || avail < 16) return fail("short fmt chunk");
            format = ReadU16(chunk + 8);
            channels = ReadU16(chunk + 10);
            rate = ReadU32(chunk + 12);
            bits = ReadU16(chunk + 22);
            // The extensible form keeps the real format code in the first two bytes of its
            // subformat field, 24 bytes into the chunk body.
            if (format == 0xFFFE && size >= 40 && avail >= 40) format = ReadU16(chunk + 32);  // extensible
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Points into the caller's bytes; the samples are copied out before returning.
            data = chunk + 8;
            dataSize = std::min<size_t>(size, avail);  // truncated files keep what is there
        }
        // Chunks are padded to an even length, so a size of 5 advances by 6.
        const size_t next = body + static_cast<size_t>(size) + (size & 1u);
        // Stops if the sum wrapped round, which would otherwise loop for ever.
        if (next <= pos) break;
        pos = next;
    }
    if (channels == 0 || channels > 16 || rate == 0 || rate > 1000000) return fail("bad format chunk");
    if (!data) return fail("no data chunk");
    // Code 3 is IEEE float and code 1 is integer PCM.
    const bool isFloat = format == 3 && bits == 32;
    const bool isPcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isPcm) return fail("unsupported sample format");

    const size_t bytesPerSample = bits / 8;
    // Rounds down to whole frames: 10 bytes of 16-bit stereo give 2 frames, and the last 2 bytes
    // are dropped.
    const size_t frames = dataSize / (bytesPerSample * channels);
    auto clip = std::make_shared<AudioClip>();
    clip->set_name(name);
    clip->channels_ = channels;
    clip->frequency_ = static_cast<int>(rate);
    clip->data_.resize(frames * channels);
    const size_t count = frames * channels;
    float* out = clip->data_.data();
    if (isPcm && bits == 16) {
        // The shipped sounds' format, in a loop of its own.
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* p = data + i * 2;
            // The cast restores the sign: -32768 becomes -1 and 32767 just under 1.
            out[i] = std::clamp(static_cast<int16_t>(ReadU16(p)) / 32768.0f, -1.0f, 1.0f);
        }
        return clip;
    }
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = data + i * bytesPerSample;
        float v = 0.0f;
        if (isFloat) {
            uint32_t u = ReadU32(p);
            std::memcpy(&v, &u, sizeof v);
            // NaN is the one value not equal to itself. It has to go here, since clamp would let
            // it through; infinities are clamped below.
            if (!(v == v)) v = 0.0f;
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -1 and 255 about
            // 0.992.
            v = (static_cast<int>(p[0]) - 128) / 128.0f;
        } else if (bits == 24) {
            int32_t s = p[0] | (p[1] << 8) | (p[2] << 16);
            // Extends the 24-bit sign into the top byte, so 0x800000 becomes -8388608 and then -1.
            if (s & 0x800000) s |= ~0xFFFFFF;
            v = s / 8388608.0f;
        } else {
            // Divided as a double, so rounding to float happens once, at the end.
            v = static_cast<float>(static_cast<int32_t>(ReadU32(p)) / 2147483648.0);
        }
        out[i] = std::clamp(v, -1.0f, 1.0f);
    }
    return clip;
}

bool AudioClip::GetData(std::vector<float>& out, int offsetSamples) const {
    if (offsetSamples < 0 || offsetSamples > samples()) return false;
    // Copies from the offset to the end of the clip, replacing what out held.
    out.assign(data_.begin() + static_cast<ptrdiff_t>(offsetSamples) * channels_, data_.end());
    return true;
}

bool AudioClip::SetData(std::span<const float> src, int offsetSamples) {
    if (offsetSamples < 0) return false;
    // Frame 100 of a stereo clip starts at index 200.
    const size_t start = static_cast<size_t>(offsetSamples) * channels_;
    if (start > data_.size()) return false;
    // Surplus input is dropped, so the clip keeps its length; a start exactly at the end copies
    // nothing and still succeeds.
    const size_t n = std::min(src.size(), data_.size() - start);
    std::copy_n(src.begin(), n, data_.begin() + static_cast<ptrdiff_t>(start));
    return true;
}

float AudioClip::SampleAt(int frame, int channel) const {
    if (frame < 0 || channel < 0 || channel >= channels_) return 0.0f;
    const size_t idx = static_cast<size_t>(frame) * channels_ + channel;
    // Frames past the end read as silence, so callers can run over it.
    return idx < data_.size() ? data_[idx] : 0.0f;
}

}  // namespace engine
