#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/bundles/BundleIndexEntry.h"

namespace engine {

// Builds one bundle file: payloads are compressed as they are added, then WriteToFile
// writes header, payloads and index in one go (to a temporary file that is renamed
// over the target, so a failed write never leaves half a bundle behind).
//
// LZ4 is the default codec: it inflates several times faster than zlib, and loading is what a
// player waits for. Level 0..9: 0 and 1 pack fastest, higher levels pack tighter at the same
// loading speed (LZ4's HC levels; zlib's own levels for zlib). A bundle of zlib payloads only
// is written in the version 1 layout that older builds read. LZ4 bundles store meshes in the
// planar layout as deltas unless `formatVersion` asks for an older layout (3: planar without
// deltas, 2: interleaved). Stored payloads (the raw bytes as they are, meshes in the plain
// interleaved layout: planes and deltas only help a compressor) need version 5 and get it. From
// version 6 on, LZ4 and stored bundles hold templates in the binary form of their tree.
class BundleWriter {
public:
    explicit BundleWriter(int compressionLevel = 6, PayloadCodec codec = PayloadCodec::Lz4,
                          std::uint32_t formatVersion = bundle_format::kFormatVersion);
    // Entries name their assets in names_: a copy would point into the original.
    BundleWriter(const BundleWriter&) = delete;
    BundleWriter& operator=(const BundleWriter&) = delete;
    BundleWriter(BundleWriter&&) = default;
    BundleWriter& operator=(BundleWriter&&) = default;

    // Adds an asset and returns its id (ids run from 0 in the order of adding). `parent`
    // is the id of the asset this one is a sub-asset of (the texture of a sprite).
    // Nothing (and *error set) for a bad name, an oversized payload or a bad parent.
    std::optional<std::uint32_t> Add(std::string name, AssetType type, std::span<const unsigned char> raw,
                                     std::int32_t parent = bundle_format::kNoParent, std::string* error = nullptr);
    std::optional<std::uint32_t> Add(std::string name, AssetType type, std::string_view raw,
                                     std::int32_t parent = bundle_format::kNoParent, std::string* error = nullptr);

    // The same assets with their payloads in `codec` at `compressionLevel` (this writer's format
    // version): how a bundle first gathered stored is packed once it proves large. Only a writer
    // of stored payloads holds the raw bytes for it; nothing (and *error) otherwise.
    std::optional<BundleWriter> Repack(PayloadCodec codec, int compressionLevel, std::string* error = nullptr) const;

    std::size_t assetCount() const { return entries_.size(); }
    // The raw bytes of every payload together.
    std::uint64_t rawBytes() const;
    PayloadCodec codec() const { return codec_; }
    const std::vector<BundleIndexEntry>& entries() const { return entries_; }

    // The whole file as bytes.
    std::vector<unsigned char> Serialize() const;
    bool WriteToFile(const std::string& path, std::string* error) const;

private:
    int level_;
    PayloadCodec codec_;
    std::uint32_t version_;  // of a bundle that is not zlib only
    std::vector<BundleIndexEntry> entries_;
    std::deque<std::string> names_;  // the entries' names; a deque never moves them, nor does a move of it
    std::vector<std::vector<unsigned char>> stored_;
};

}  // namespace engine
