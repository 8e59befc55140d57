#pragma once
// Raw (pre-compression) payload layouts of the binary asset kinds, little-endian:
//   texture: u32 width, height, format (1 = RGBA8), wrapMode, filterMode, reserved;
//            then width*height*4 pixel bytes, bottom row first.
//   sprite:  f32 rect x, y, w, h; pivot x, y; pixelsPerUnit; border l, b, r, t.
//   mesh:    u32 vertexCount, triangleIndexCount, flags (1 normals, 2 colours, 4 uv),
//            streamCount; positions (3 f32 each); normals; colours (4 f32); uv (2 f32);
//            indices (i32); per stream: u8 channel, u8 components, floats.
//            Planar (flag 8, bundles of version 3 on): the same header, then per stream its u8
//            channel and u8 components, then every array's 4-byte words in the order above as
//            four byte planes (byte 0 of every word, then byte 1, ...).
//            Deltas (flag 16 beside 8, bundles of version 4 on): before the planes are made, each
//            word is replaced by its difference (modulo 2^32) from the same word of the vertex
//            before (3 words back for positions and normals, 4 colours, 2 uv, the stream's
//            components for a stream, 1 for indices); the first vertex's words stay as they are.
// Text and template payloads are their UTF-8 text as is.
// Decoders stream into the destination arrays (planar meshes through one reused buffer) and
// check every count against the bytes the payload really holds before allocating.
#include <span>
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
// With `inPlace`, stored pixels are viewed where they lie rather than copied.
bool DecodeTexture(PayloadInflater& in, TextureImage& out, std::string* error, bool inPlace = false);
// The same for a payload stored as it is, read straight from its bytes (no inflater to set up: a
// bundle of a thousand small textures and sprites spent a tenth of its load on those).
bool DecodeStoredTexture(std::span<const unsigned char> payload, TextureImage& out, std::string* error,
                         bool inPlace = false);

std::vector<unsigned char> EncodeSprite(const SpriteFrame& frame);
bool DecodeSprite(PayloadInflater& in, SpriteFrame& out, std::string* error);
bool DecodeStoredSprite(std::span<const unsigned char> payload, SpriteFrame& out, std::string* error);

// Empty result (and *error) when the mesh is inconsistent (array sizes, indices).
std::vector<unsigned char> EncodeMesh(const MeshData& mesh, std::string* error);
// `planarAllowed`, `deltasAllowed`: the bundle's version knows the planar layout and its deltas
// (older ones never set the flags). Triangle indices are checked against the vertices once, when
// the Mesh is made of the result (Mesh::SetTrianglesIfValid): a mesh naming a missing vertex is
// a damaged asset there.
bool DecodeMesh(PayloadInflater& in, MeshData& out, std::string* error, bool planarAllowed = true,
                bool deltasAllowed = true);
// The planar layout of an interleaved mesh payload, with deltas when asked; the payload unchanged
// when it is not a well-formed interleaved mesh (the reader rejects it either way).
std::vector<unsigned char> PlanarMesh(std::span<const unsigned char> mesh, bool deltas = false);

// Same consistency rules the decoder applies; used by the bundler before writing.
bool ValidateMesh(const MeshData& mesh, std::string* error);

}  // namespace engine::asset_payloads
