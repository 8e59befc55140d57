#pragma once
// Raw (pre-compression) payload layouts of the binary asset kinds, little-endian:
//   texture: u32 width, height, format (1 = RGBA8), wrapMode, filterMode, reserved;
//            then width*height*4 pixel bytes, bottom row first.
//   sprite:  f32 rect x, y, w, h; pivot x, y; pixelsPerUnit; border l, b, r, t.
//   mesh:    u32 vertexCount, triangleIndexCount, flags (1 normals, 2 colours, 4 uv),
//            streamCount; positions (3 f32 each); normals; colours (4 f32); uv (2 f32);
//            indices (i32); per stream: u8 channel, u8 components, floats.
// Text and template payloads are their UTF-8 text as is.
// Decoders stream into the destination arrays (no intermediate copy) and check every
// count against the bytes the payload really holds before allocating.
#include <string>
#include <vector>

#include "engine/bundles/MeshData.h"
#include "engine/bundles/PayloadInflater.h"
#include "engine/bundles/SpriteFrame.h"
#include "engine/bundles/TextureImage.h"

namespace engine::asset_payloads {

inline constexpr std::uint32_t kMaxTextureSide = 16384;
inline constexpr std::uint32_t kMaxMeshStreams = 7;
inline constexpr std::uint32_t kMaxMeshVertices = 0x7FFFFFFF;

std::vector<unsigned char> EncodeTexture(const TextureImage& image);
bool DecodeTexture(PayloadInflater& in, TextureImage& out, std::string* error);

std::vector<unsigned char> EncodeSprite(const SpriteFrame& frame);
bool DecodeSprite(PayloadInflater& in, SpriteFrame& out, std::string* error);

// Empty result (and *error) when the mesh is inconsistent (array sizes, indices).
std::vector<unsigned char> EncodeMesh(const MeshData& mesh, std::string* error);
bool DecodeMesh(PayloadInflater& in, MeshData& out, std::string* error);

// Same consistency rules the decoder applies; used by the bundler before writing.
bool ValidateMesh(const MeshData& mesh, std::string* error);

}  // namespace engine::asset_payloads
