/*
 * Hands pointer, length and seed to XXH32, so text and bytes with equal content and seed hash
 * alike.
 */
#include "engine/codec/XxHash32.h"

#include <xxhash.h>

namespace engine::codec {

std::uint32_t XxHash32::Hash(std::span<const std::uint8_t> data, std::uint32_t seed) {
    return XXH32(data.data(), data.size(), seed);
}

std::uint32_t XxHash32::Hash(std::string_view text, std::uint32_t seed) {
    return XXH32(text.data(), text.size(), seed);
}

}  // namespace engine::codec
