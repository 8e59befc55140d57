#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/customization/catalogue/BrandDTO.h"
#include "src/customization/catalogue/EquipPairDTO.h"
#include "src/customization/catalogue/EquipTypeDTO.h"
#include "src/customization/catalogue/EquipmentDto.h"
#include "src/customization/catalogue/SpecialModel.h"

namespace mx {

// The catalogue of one customizable object: EquipId is its controller id ("rider" or a bike id).
struct CustomizatorDTO {
    std::string EquipId;
    std::vector<SpecialModel> SpecialModels;
    std::vector<EquipPairDTO> EquipPairs;
    std::vector<BrandDTO> Brands;
    std::vector<EquipTypeDTO> EquipTypes;
    std::vector<EquipmentDto> Equipments;

    // The special models whose UniqueList holds the user id text.
    std::vector<SpecialModel> GetSpecialModels(std::string_view userId) const;
    // The non-empty bundle names of the brands, then of the equipments, in order, duplicates kept.
    std::vector<std::string> GetAllBundles() const;
    // Takes the lists of the server's record.
    void Sync(const CustomizatorDTO& server);
    CustomizatorDTO Clone() const { return *this; }
};

MX_JSON_RECORD(CustomizatorDTO, EquipId, SpecialModels, EquipPairs, Brands, EquipTypes, Equipments)

}  // namespace mx
