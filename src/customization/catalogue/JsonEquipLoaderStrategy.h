#pragma once

#include "src/content/download/JsonLoaderStrategyOf.h"
#include "src/customization/catalogue/ShopDTO.h"

namespace mx::ServerLoaders {

// The customization and bike catalogue "mx_shop_v2".
class JsonEquipLoaderStrategy : public JsonLoaderStrategyOf<ShopDTO> {};

}  // namespace mx::ServerLoaders
