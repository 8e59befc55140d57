/*
 * Finds catalogue records by scanning the lists, so the first of two equal ids wins; the returned
 * pointers aim into those lists and must not be kept across a Sync, which replaces them.
 */
#include "src/customization/catalogue/ShopDTO.h"

namespace mx {

const CustomizatorDTO* ShopDTO::GetEquipById(std::string_view id) const {
    if (id.empty()) return nullptr;
    for (const CustomizatorDTO& record : EquipObjects)
        if (record.EquipId == id) return &record;
    return nullptr;
}

const BikeItemDto* ShopDTO::GetBikeById(std::string_view id) const {
    if (id.empty()) return nullptr;
    for (const BikeItemDto& bike : Bikes)
        if (bike.Id == id) return &bike;
    return nullptr;
}

void ShopDTO::Sync(const ShopDTO& server) {
    EquipObjects = server.Clone().EquipObjects;
    Bikes = server.Bikes;
}

}  // namespace mx
