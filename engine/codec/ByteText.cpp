/*
 * Spells raw bytes as lower-case hexadecimal, or as URL-safe Base64 by rewriting what the standard
 * encoder returns.
 */
#include "engine/codec/ByteText.h"

#include "engine/codec/Base64.h"

namespace engine::codec {

std::string ByteText::Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        // The high four bits come first, so 0xa7 gives "a7" and 0x05 keeps its zero as "05".
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0f]);
    }
    return out;
}

std::string ByteText::Hex(std::string_view bytes) {
    return Hex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string ByteText::Base64Url(std::span<const std::uint8_t> bytes) {
    std::string text = Base64::Encode(bytes);
    while (!text.empty() && text.back() == '=') text.pop_back();
    // The two alphabets differ in these characters alone; the rest stays.
    for (char& c : text) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return text;
}

}  // namespace engine::codec
