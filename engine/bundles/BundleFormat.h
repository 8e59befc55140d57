#pragma once
// On-disk layout of our asset bundle files (all integers little-endian).
//
//   [header: 64 bytes][payload 0][payload 1]...[index]
//
// The header names the index by offset and size; the index lists every asset with its
// id, parent id (for sub-assets such as the sprites of a texture), type, name and the
// offset, stored size, raw size and checksum of its compressed payload. The index sits at the
// end so the writer can stream payloads without knowing the index size up front.
//
// Version 1 files hold zlib payloads only. Version 2 names each payload's codec in the index
// entry's flags byte (0 zlib, 1 LZ4 frame); a file whose payloads are all zlib is still written
// as version 1, so builds that only know version 1 keep reading it. Version 3 (LZ4 bundles from
// then on) may hold meshes in the planar layout (see AssetPayloads.h); its index is version 2's.
// Version 4 (LZ4 bundles from then on) may hold planar meshes stored as deltas. Version 5 adds
// the stored codec (2): the raw payload as it is, for bundles small enough that compressing them
// saves a few kilobytes and costs most of their load.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

enum class AssetType : std::uint8_t {
    Text = 1,
    Texture = 2,
    Sprite = 3,
    Mesh = 4,
    Template = 5,
};

// Human-readable name for log lines ("Text", "Texture", ...); "Unknown" otherwise.
std::string_view AssetTypeName(AssetType type);
// Inline, as the readers below: opening a bundle asks them of every index entry.
inline bool IsKnownAssetType(std::uint8_t value) {
    return value >= static_cast<std::uint8_t>(AssetType::Text) &&
           value <= static_cast<std::uint8_t>(AssetType::Template);
}

// How one payload is compressed (the index entry's flags byte from version 2 on).
enum class PayloadCodec : std::uint8_t {
    Zlib = 0,
    Lz4 = 1,
    Stored = 2,  // the raw bytes as they are (stored size equals raw size); version 5 on
};
std::string_view PayloadCodecName(PayloadCodec codec);

namespace bundle_format {

inline constexpr char kMagic[8] = {'M', 'X', 'B', 'U', 'N', 'D', 'L', 'E'};
// The newest version this build reads and writes, and the version of files without LZ4 payloads.
inline constexpr std::uint32_t kFormatVersion = 6;
inline constexpr std::uint32_t kZlibOnlyFormatVersion = 1;
inline constexpr std::uint32_t kCodecFormatVersion = 2;
inline constexpr std::uint32_t kPlanarMeshFormatVersion = 3;
inline constexpr std::uint32_t kDeltaMeshFormatVersion = 4;
inline constexpr std::uint32_t kStoredCodecFormatVersion = 5;
// Templates in the binary form of their tree (TemplateTree::ToBinary) where the writer could make it.
inline constexpr std::uint32_t kBinaryTemplateFormatVersion = 6;
inline constexpr std::size_t kHeaderSize = 64;
// Where the writer starts each payload of a file newer than the version 1 layout (readers take any offset).
inline constexpr std::uint64_t kPayloadAlignment = 16;
// id(4) parent(4) type(1) codec(1) nameLength(2) offset(8) storedSize(8) rawSize(8) checksum(8)
inline constexpr std::size_t kEntryFixedSize = 44;
inline constexpr std::int32_t kNoParent = -1;

// Bounds that keep a hostile file from driving allocation: nothing beyond these is
// ever allocated, whatever the header or index claims.
inline constexpr std::size_t kMaxNameLength = 1024;
inline constexpr std::uint64_t kMaxIndexSize = 64ull << 20;
inline constexpr std::uint64_t kMaxRawAssetSize = 1ull << 30;
// Deflate cannot expand data by more than about 1032:1, nor LZ4 by more than 255:1 (one
// length byte per 255 output bytes); a raw size claiming more than that for its stored bytes
// is a lie and is rejected before anything is inflated. A stored payload is exactly its raw size.
inline constexpr std::uint64_t kMaxInflateRatio = 1032;
inline constexpr std::uint64_t kMaxLz4Ratio = 256;
inline constexpr std::uint64_t kInflateSlack = 1024;
inline std::uint64_t MaxRawSize(PayloadCodec codec, std::uint64_t storedSize) {
    if (codec == PayloadCodec::Stored) return std::min(kMaxRawAssetSize, storedSize);
    const std::uint64_t ratio = codec == PayloadCodec::Lz4 ? kMaxLz4Ratio : kMaxInflateRatio;
    if (storedSize > (kMaxRawAssetSize - kInflateSlack) / ratio) return kMaxRawAssetSize;
    return std::min(kMaxRawAssetSize, storedSize * ratio + kInflateSlack);
}

// Header field offsets.
inline constexpr std::size_t kOffMagic = 0;
inline constexpr std::size_t kOffVersion = 8;
inline constexpr std::size_t kOffFlags = 12;
inline constexpr std::size_t kOffAssetCount = 16;
inline constexpr std::size_t kOffIndexOffset = 24;
inline constexpr std::size_t kOffIndexSize = 32;
inline constexpr std::size_t kOffIndexChecksum = 40;
inline constexpr std::size_t kOffFileSize = 48;
inline constexpr std::size_t kOffHeaderChecksum = 56;

std::uint64_t Checksum(const void* data, std::size_t size);

void PutU16(unsigned char* out, std::uint16_t v);
void PutU32(unsigned char* out, std::uint32_t v);
void PutU64(unsigned char* out, std::uint64_t v);
// Bundles are little-endian like every machine we ship on (BundleFormat.cpp checks it): one load
// each, inline, as an open reads seven fields of every index entry.
inline std::uint16_t GetU16(const unsigned char* in) {
    std::uint16_t v;
    std::memcpy(&v, in, sizeof v);
    return v;
}
inline std::uint32_t GetU32(const unsigned char* in) {
    std::uint32_t v;
    std::memcpy(&v, in, sizeof v);
    return v;
}
inline std::uint64_t GetU64(const unsigned char* in) {
    std::uint64_t v;
    std::memcpy(&v, in, sizeof v);
    return v;
}

}  // namespace bundle_format
}  // namespace engine
