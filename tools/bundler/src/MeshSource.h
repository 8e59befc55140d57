#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/bundles/MeshData.h"

namespace tools::bundler {

// Mesh source files the bundler reads.
//   *.mesh.json : {"positions": [x, y, z, ...], "normals": [...], "colors": [r, g, b, a, ...],
//                  "uv": [u, v, ...], "triangles": [i0, i1, i2, ...],
//                  "streams": [{"channel": 1, "components": 4, "values": [...]}]}
//                 (streams are extra texture-coordinate channels 1..7)
//   *.obj       : Wavefront positions (with optional "r g b" vertex colours), normals,
//                 texture coordinates and polygon faces (fanned into triangles).
std::optional<engine::MeshData> ParseMeshJson(std::string_view text, std::string* error);
std::optional<engine::MeshData> ParseObj(std::string_view text, std::string* error);

}  // namespace tools::bundler
