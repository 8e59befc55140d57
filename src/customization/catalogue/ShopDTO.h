#pragma once

#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/content/download/IServerLoadable.h"
#include "src/customization/catalogue/BikeItemDto.h"
#include "src/customization/catalogue/CustomizatorDTO.h"

namespace mx {

// The customization and bike catalogue "mx_shop_v2": one record per customizable object and the bikes
// of the garage.
class ShopDTO final : public IServerLoadable {
public:
    std::vector<CustomizatorDTO> EquipObjects;
    std::vector<BikeItemDto> Bikes;

    // The first record with exactly that id; null for an empty id (even when a record has one).
    const CustomizatorDTO* GetEquipById(std::string_view id) const;
    const BikeItemDto* GetBikeById(std::string_view id) const;
    // Both lists become copies of the server's.
    void Sync(const ShopDTO& server);
    ShopDTO Clone() const { return *this; }
};

MX_JSON_RECORD(ShopDTO, EquipObjects, Bikes)

}  // namespace mx
