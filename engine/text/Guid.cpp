/*
 * Creates, prints and parses 16-byte identifiers. Printing and parsing walk the bytes in the same
 * order and put the hyphens at the same places, so the printed form parses back to an equal value.
 */
#include "engine/text/Guid.h"

#include <random>

namespace engine::text {
namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Guid Guid::NewGuid() {
    std::random_device device;
    std::array<std::uint8_t, 16> b{};
    for (std::size_t i = 0; i < 16; i += 4) {
        std::uint32_t v = device();
        // Spreads each 32-bit draw over four bytes, lowest byte first.
        for (std::size_t k = 0; k < 4; ++k) b[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
    }
    // Only the high four bits change, so 0xab becomes 0x4b. With the two bits fixed below, 122
    // random bits remain.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
    return Guid(b);
}

std::string Guid::ToString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        // Hyphens go before bytes 4, 6, 8 and 10, which gives the 8-4-4-4-12 grouping.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes_[i] >> 4];
        out += kHex[bytes_[i] & 15];
    }
    return out;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    // 38 is the hyphenated length plus two wrappers, so a wrapped form without hyphens (34
    // characters) is refused.
    if (text.size() == 38 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, 36);
    }
    bool hyphens = text.size() == 36;
    if (!hyphens && text.size() != 32) return std::nullopt;
    std::array<std::uint8_t, 16> b{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (text[pos] != '-') return std::nullopt;
            ++pos;
        }
        // Reading pos + 1 stays in range because the length was fixed above at 32 digits, plus 4
        // if there are hyphens. A misplaced hyphen fails as a non-digit.
        int hi = Hex(text[pos]), lo = Hex(text[pos + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        b[i] = static_cast<std::uint8_t>(hi * 16 + lo);
        pos += 2;
    }
    return Guid(b);
}

}  // namespace engine::text
