#include "engine/bundles/BundleFormat.h"

#include <xxhash.h>
#if defined(__x86_64__)
// The library's run-time choice of the widest vector unit (AVX2 where there is one): the same hash,
// and checking the payloads of a stored bundle took a tenth of its load with the SSE2 build.
#include <xxh_x86dispatch.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

std::string_view AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Text:
            return "Text";
        case AssetType::Texture:
            return "Texture";
        case AssetType::Sprite:
            return "Sprite";
        case AssetType::Mesh:
            return "Mesh";
        case AssetType::Template:
            return "Template";
    }
    return "Unknown";
}

std::string_view PayloadCodecName(PayloadCodec codec) {
    switch (codec) {
        case PayloadCodec::Zlib:
            return "zlib";
        case PayloadCodec::Lz4:
            return "lz4";
        case PayloadCodec::Stored:
            return "stored";
    }
    return "unknown";
}

namespace bundle_format {

static_assert(std::endian::native == std::endian::little, "bundles are little-endian");

std::uint64_t Checksum(const void* data, std::size_t size) {
    return XXH3_64bits(data, size);
}

void PutU16(unsigned char* out, std::uint16_t v) {
    out[0] = static_cast<unsigned char>(v);
    out[1] = static_cast<unsigned char>(v >> 8);
}
void PutU32(unsigned char* out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(v >> (8 * i));
}
void PutU64(unsigned char* out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<unsigned char>(v >> (8 * i));
}
}  // namespace bundle_format
}  // namespace engine
