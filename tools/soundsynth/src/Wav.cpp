/*
 * Turns float samples into the bytes of a WAV file in memory, then writes them to disk in one go.
 * EncodeWav sizes the buffer for header and data first, because Cursor fills it in order and does
 * not grow it.
 */
#include "tools/soundsynth/src/Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace tools::soundsynth {

namespace {

// Little-endian writes at a cursor into a buffer sized up front.
struct Cursor {
    std::vector<uint8_t>& out;
    size_t at = 0;
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(v >> (8 * i));
    }
    void U16(uint16_t v) {
        out[at++] = static_cast<uint8_t>(v);
        out[at++] = static_cast<uint8_t>(v >> 8);
    }
    void Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(tag[i]);
    }
};

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int rate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out(44 + static_cast<size_t>(dataBytes));
    Cursor c{out};
    c.Tag("RIFF");
    // The RIFF size leaves out the first 8 bytes: 22050 samples make 44100 data bytes, 44136 here
    // and a file of 44144.
    c.U32(36 + dataBytes);
    c.Tag("WAVE");
    c.Tag("fmt ");
    c.U32(16);
    c.U16(1);  // PCM
    c.U16(1);  // mono
    c.U32(static_cast<uint32_t>(rate));
    c.U32(static_cast<uint32_t>(rate * 2));
    c.U16(2);
    c.U16(16);
    c.Tag("data");
    c.U32(dataBytes);
    for (float s : samples) {
        // NaN would pass through the clamp and has no integer value, so anything not finite
        // becomes silence first.
        const float v = std::clamp(std::isfinite(s) ? s : 0.0f, -1.0f, 1.0f);
        c.U16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0f))));
    }
    return out;
}

bool WriteWav(const std::string& path, const std::vector<float>& samples, std::string* error) {
    const std::vector<uint8_t> bytes = EncodeWav(samples);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a failure of the buffered write before success is reported; a file
    // that could not be opened fails here too.
    if (!file.flush()) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace tools::soundsynth
