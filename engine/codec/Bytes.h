#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::codec {

// Raw byte buffers as every codec takes and gives them.
using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
inline std::string ToText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace engine::codec
