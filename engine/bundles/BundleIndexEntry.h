#pragma once
#include <cstdint>
#include <string>

#include "engine/bundles/BundleFormat.h"

namespace engine {

// One asset listed in a bundle's index.
struct BundleIndexEntry {
    std::uint32_t id = 0;
    std::int32_t parent = bundle_format::kNoParent;  // id of the asset holding this sub-asset
    AssetType type = AssetType::Text;
    PayloadCodec codec = PayloadCodec::Zlib;
    std::string name;
    std::uint64_t offset = 0;      // of the stored (compressed) payload within the file
    std::uint64_t storedSize = 0;  // bytes on disk
    std::uint64_t rawSize = 0;     // bytes once inflated
    std::uint64_t checksum = 0;    // of the stored bytes

    bool isSubAsset() const { return parent != bundle_format::kNoParent; }
};

}  // namespace engine
