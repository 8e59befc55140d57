#include "engine/codec/Base64.h"

#include <array>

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

std::string Describe(char c, std::size_t pos) {
    auto u = static_cast<unsigned char>(c);
    std::string shown = (u >= 0x21 && u < 0x7f) ? std::string("'") + c + "'" : "byte " + std::to_string(u);
    return "base64: invalid character " + shown + " at offset " + std::to_string(pos);
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    std::size_t rest = data.size() - i;
    if (rest == 1) {
        std::uint32_t v = data[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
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

    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        std::size_t valid = last ? 4 - padding : 4;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            if (k >= valid) {
                v <<= 6;  // the padding characters, already checked to be "="
                continue;
            }
            int8_t d = kReverse[static_cast<unsigned char>(c)];
            if (d < 0) return CodecResult<Bytes>::Fail(Describe(c, i + k));
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (valid >= 3) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (valid == 4) out.push_back(static_cast<std::uint8_t>(v));
        if (valid == 2 && (v & 0xffff) != 0) return CodecResult<Bytes>::Fail("base64: non-zero bits in the padding");
        if (valid == 3 && (v & 0xff) != 0) return CodecResult<Bytes>::Fail("base64: non-zero bits in the padding");
    }
    return CodecResult<Bytes>::Ok(std::move(out));
}

}  // namespace engine::codec
