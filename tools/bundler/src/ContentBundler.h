#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tools::bundler {

// How the payloads are written. Auto: stored when the raw payloads total under
// kStoredBundleLimit, LZ4 otherwise.
enum class BundleCodec { Auto, Stored, Lz4, Zlib };

// A bundle this small is written stored: the page cache hands a file of a few megabytes over in
// well under a millisecond, while inflating it took most of a load (LZ4 and undoing the mesh
// planes cost several times the plain read of a level bundle) to save a few tens of kilobytes
// of disk and download. A bundle larger than this keeps LZ4, where the smaller read pays.
inline constexpr std::uint64_t kStoredBundleLimit = 4ull << 20;

struct BundleBuildOptions {
    BundleCodec codec = BundleCodec::Auto;
    // 0-9 for LZ4 and zlib: LZ4's fast mode up to 2, its tighter (HC) levels above; loading speed is
    // the same. Stored payloads have no level.
    int compressionLevel = 6;
    // Adds the "bundle_items" text asset (the bundle's item list: Id, Name and Parent of
    // every asset) unless the source folder ships its own.
    bool writeBundleItems = true;
    // Name recorded in "bundle_items"; the output file's stem when empty.
    std::string bundleName;
    // Makes the output's folder when it is missing. mx_bundler turns this off: on a command line a
    // missing folder is most often a mistyped path.
    bool makeOutputFolder = true;
    // Folders whose files join the bundle as if they were below the source folder: content that a
    // build tool generates lives outside the source tree. A name made twice is an error as usual.
    std::vector<std::filesystem::path> overlayDirs;
};

struct BundleBuildReport {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> inputs;  // every file read, for build dependency tracking
    std::size_t assetCount = 0;
};

// Builds one bundle from a source folder. Every file below the folder becomes an asset
// named by its path relative to the folder, '/'-separated, without extension:
//   *.template.json  object template (checked, with its asset references; written as compact
//                    JSON: it is parsed, never shown)
//   *.mesh.json, *.obj   triangle mesh
//   *.png            texture, with its sprites as sub-assets ("<stem>.sprites.json")
//   *.json, *.txt, *.bytes  text asset
// Hidden files are skipped; any other extension is a warning. Files are taken in sorted
// path order so the same folder always gives the same bundle bytes. Nothing is written
// when any error was found (a missing output folder is one unless makeOutputFolder).
bool BuildBundle(const std::filesystem::path& sourceDir, const std::filesystem::path& output,
                 const BundleBuildOptions& options, BundleBuildReport& report);

}  // namespace tools::bundler
