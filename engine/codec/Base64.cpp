#include "engine/codec/Base64.h"

#include <array>
#include <cstdint>

namespace engine::codec {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> kReverse = MakeReverse();

// The reverse table once per place in a group, each value already at its bits of the 24-bit
// group; a character outside the alphabet sets bit 31, so a group is four loads and ORs.
constexpr std::uint32_t kBad = 0x80000000u;
constexpr std::array<std::array<std::uint32_t, 256>, 4> MakePlaced() {
    std::array<std::array<std::uint32_t, 256>, 4> table{};
    for (int place = 0; place < 4; ++place)
        for (int c = 0; c < 256; ++c)
            table[place][c] = kReverse[c] < 0 ? kBad : static_cast<std::uint32_t>(kReverse[c]) << (6 * (3 - place));
    return table;
}
constexpr auto kPlaced = MakePlaced();

std::string Describe(char c, std::size_t pos) {
    auto u = static_cast<unsigned char>(c);
    std::string shown = (u >= 0x21 && u < 0x7f) ? std::string("'") + c + "'" : "byte " + std::to_string(u);
    return "base64: invalid character " + shown + " at offset " + std::to_string(pos);
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> data) {
    // Written into a string of its final size: replay texts run to tens of kilobytes, and
    // appending character by character costs more than the arithmetic.
    std::string out((data.size() + 2) / 3 * 4, '=');
    char* o = out.data();
    const std::uint8_t* p = data.data();
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3, p += 3, o += 4) {
        const std::uint32_t v = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
        o[3] = kAlphabet[v & 63];
    }
    const std::size_t rest = data.size() - i;
    if (rest > 0) {
        const std::uint32_t v = (std::uint32_t{p[0]} << 16) | (rest == 2 ? std::uint32_t{p[1]} << 8 : 0u);
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        if (rest == 2) o[2] = kAlphabet[(v >> 6) & 63];
    }
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

CodecResult<Bytes> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return CodecResult<Bytes>::Fail("base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;

    Bytes out(text.size() / 4 * 3 - padding);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    std::uint8_t* o = out.data();
    // Whole groups first: one test per group finds a character outside the alphabet; where it is
    // is worked out only on that failure.
    const std::size_t whole = padding > 0 ? text.size() - 4 : text.size();
    for (std::size_t i = 0; i < whole; i += 4, o += 3) {
        const std::uint32_t v =
            kPlaced[0][in[i]] | kPlaced[1][in[i + 1]] | kPlaced[2][in[i + 2]] | kPlaced[3][in[i + 3]];
        if (v & kBad) {
            for (std::size_t k = 0; k < 4; ++k)
                if (kReverse[in[i + k]] < 0) return CodecResult<Bytes>::Fail(Describe(text[i + k], i + k));
        }
        o[0] = static_cast<std::uint8_t>(v >> 16);
        o[1] = static_cast<std::uint8_t>(v >> 8);
        o[2] = static_cast<std::uint8_t>(v);
    }
    if (padding > 0) {
        const std::size_t i = text.size() - 4;
        const std::size_t valid = 4 - padding;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            if (k >= valid) {
                v <<= 6;  // the padding characters, already checked to be "="
                continue;
            }
            const int8_t d = kReverse[in[i + k]];
            if (d < 0) return CodecResult<Bytes>::Fail(Describe(text[i + k], i + k));
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        if (valid == 2 && (v & 0xffff) != 0) return CodecResult<Bytes>::Fail("base64: non-zero bits in the padding");
        if (valid == 3 && (v & 0xff) != 0) return CodecResult<Bytes>::Fail("base64: non-zero bits in the padding");
        o[0] = static_cast<std::uint8_t>(v >> 16);
        if (valid == 3) o[1] = static_cast<std::uint8_t>(v >> 8);
    }
    return CodecResult<Bytes>::Ok(std::move(out));
}

}  // namespace engine::codec
