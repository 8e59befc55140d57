#pragma once

#include "src/content/download/JsonLoaderStrategyOf.h"
#include "src/content/download/Manifest.h"

namespace mx::ServerLoaders {

// The CDN manifest, file "manifest".
class JsonManifestLoaderStrategy : public JsonLoaderStrategyOf<QuorServices::CDNService::Manifest> {};

}  // namespace mx::ServerLoaders
