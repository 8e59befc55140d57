#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx::QuorServices::CDNService {

// One CDN file of the manifest.
struct Entry {
    std::string filename;   // the store path without its leading "/"
    std::int64_t size = 0;  // bytes
    std::string hash;       // the file hash of CDNService::FileHash
};
MX_JSON_RECORD(Entry, filename, size, hash)

}  // namespace mx::QuorServices::CDNService
