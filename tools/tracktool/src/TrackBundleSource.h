#pragma once
// Turns a bundle's layout (layout.json in a content/bundles/<name>/ folder) into the files the
// bundler packs: a track (its profile of segments made into a ground collider mesh, road chunk
// meshes with their extra vertex data, the start and finish objects, and "track_items" with the
// track and its props), a background (a tile mesh and template, "bg_item" and "unique_items"),
// box-shaped props and a skybox. Every other file of the folder is copied as it is.
//
//   {"track": {"name": ..., "halfWidth": 3, "friction": 1, "startX": -20, "segments": [...],
//              "props": [{"name": "HayBale", "at": 30, "z": 4}], "backOverride": {...}},
//    "background": {"name": ..., "length": 80, "position": [x, y, z], "height": 12, "waves": 2,
//                   "unique": [{"name": ..., "position": [x, y, z]}]},
//    "props": [{"name": ..., "box": [w, h, d], "banners": 3, "group": {"type": ..., "name": ...},
//               "inLevelAd": {"type": "Banner" or "TV", "offset": [x, y, z], "scale": [...], "rotate": [...]},
//               "adsSurface": 1 or 2}],
//    "skybox": {"name": ..., "color": [r, g, b]}}
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::tracktool {

struct GeneratedFile {
    std::string name;  // relative to the bundle source folder
    std::string text;
};

// The generated files of one layout; false with the reasons when any part of it is not usable.
bool GenerateBundleSource(const nlohmann::json& layout, std::vector<GeneratedFile>& files,
                          std::vector<std::string>& errors);

// Reads <source>/layout.json, writes the generated files and copies the folder's other files into
// <output> (made when missing; files it held before are removed first). False with the reasons.
bool BuildBundleSource(const std::filesystem::path& source, const std::filesystem::path& output,
                       std::vector<std::string>& errors);

constexpr const char* kLayoutFile = "layout.json";

}  // namespace tools::tracktool
