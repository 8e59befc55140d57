#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/bundles/BundleFormat.h"

namespace engine {

// One asset listed in a bundle's index.
struct BundleIndexEntry {
    std::uint32_t id = 0;
    std::int32_t parent = bundle_format::kNoParent;  // id of the asset holding this sub-asset
    AssetType type = AssetType::Text;
    PayloadCodec codec = PayloadCodec::Zlib;
    // In memory the entry's file (or writer) keeps: the index bytes read at open. A name per entry
    // was an allocation per asset of every open.
    std::string_view name;
    std::uint16_t shortNameAt = 0;  // where the name's final path part starts (names are short)
    std::uint64_t offset = 0;       // of the stored (compressed) payload within the file
    std::uint64_t storedSize = 0;   // bytes on disk
    std::uint64_t rawSize = 0;      // bytes once inflated
    std::uint64_t checksum = 0;     // of the stored bytes

    bool isSubAsset() const { return parent != bundle_format::kNoParent; }
    // "Brands/BrandPreviewQuor_white" -> "BrandPreviewQuor_white", found once when the entry is read.
    std::string_view shortName() const { return std::string_view(name).substr(shortNameAt); }
    void SetName(std::string_view n) {
        name = n;
        // memrchr scans many bytes a step; a bundle's open reads every name.
        const void* slash = name.empty() ? nullptr : ::memrchr(name.data(), '/', name.size());
        shortNameAt = slash ? static_cast<std::uint16_t>(static_cast<const char*>(slash) - name.data() + 1) : 0;
    }
};

}  // namespace engine
