#pragma once

#include "src/content/download/JsonLoaderStrategyOf.h"
#include "src/content/holders/JsonVersions.h"

namespace mx::ServerLoaders {

// The version list, file "mx_main_json".
class MainJsonLoaderStrategy : public JsonLoaderStrategyOf<JsonVersions> {};

}  // namespace mx::ServerLoaders
