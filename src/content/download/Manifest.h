#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/content/download/IServerLoadable.h"
#include "src/content/download/ManifestEntry.h"

namespace mx::QuorServices::CDNService {

// The CDN manifest: every CDN file with its size and hash.
struct Manifest : public IServerLoadable {
    std::string version;  // not read by the game
    std::vector<Entry> entries;
};
MX_JSON_RECORD(Manifest, version, entries)

}  // namespace mx::QuorServices::CDNService
