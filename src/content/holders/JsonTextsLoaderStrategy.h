#pragma once

#include "src/content/download/JsonLoaderStrategyOf.h"
#include "src/content/holders/ServerTextsDTO.h"

namespace mx::ServerLoaders {

// The loading-screen tips, file "mx_texts".
class JsonTextsLoaderStrategy : public JsonLoaderStrategyOf<ServerTextsDTO> {};

}  // namespace mx::ServerLoaders
