/*
 * Turns colours into six hex digits and back, two digits per channel in the order red, green,
 * blue.
 */
#include "src/content/ExtConverter.h"

#include <cstdint>
#include <optional>

#include "engine/core/Debug.h"

namespace mx {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

void AppendHex(std::string& out, std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The high four bits come first: 200 is 12 * 16 + 8 and gives "C8".
    out += kDigits[value >> 4];
    out += kDigits[value & 15];
}

}  // namespace

std::string ExtConverter::ColorToString(const engine::Color& color) {
    const engine::Color32 c = color.ToColor32();
    std::string out;
    AppendHex(out, c.r);
    AppendHex(out, c.g);
    AppendHex(out, c.b);
    return out;
}

engine::Color ExtConverter::StringToColor(std::string_view hex) {
    if (hex.empty()) return engine::Color::white();
    std::string text(hex.front() == '#' ? hex.substr(1) : hex);
    // After this the loop can index characters 0 to 5 whatever the input length; "12" becomes
    // "12FFFF".
    if (text.size() < 6) text.append(6 - text.size(), 'F');
    std::uint8_t channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const auto high = HexDigit(text[2 * i]);
        const auto low = HexDigit(text[2 * i + 1]);
        // One bad pair discards the channels already read, so the result never mixes parsed and
        // default values.
        if (!high || !low) {
            engine::Debug::LogError("ExtConverter.StringToColor: \"" + std::string(hex) +
                                    "\" is not a hex colour; white is used");
            return engine::Color::white();
        }
        // Two digits reach at most 15 * 16 + 15 = 255, so the cast loses nothing.
        channels[i] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    return engine::Color32(channels[0], channels[1], channels[2], 255).ToColor();
}

}  // namespace mx
