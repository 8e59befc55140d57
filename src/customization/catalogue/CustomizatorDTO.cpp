/*
 * Filters and replaces the lists of one customization record, handing out copies so that callers
 * cannot change the record through a result.
 */
#include "src/customization/catalogue/CustomizatorDTO.h"

#include <algorithm>

namespace mx {

std::vector<SpecialModel> CustomizatorDTO::GetSpecialModels(std::string_view userId) const {
    std::vector<SpecialModel> result;
    for (const SpecialModel& model : SpecialModels) {
        if (std::find(model.UniqueList.begin(), model.UniqueList.end(), userId) != model.UniqueList.end())
            result.push_back(model);
    }
    return result;
}

std::vector<std::string> CustomizatorDTO::GetAllBundles() const {
    std::vector<std::string> result;
    for (const BrandDTO& brand : Brands)
        if (!brand.BundleName.empty()) result.push_back(brand.BundleName);
    for (const EquipmentDto& equipment : Equipments)
        if (!equipment.BundleName.empty()) result.push_back(equipment.BundleName);
    return result;
}

// The lists are replaced whole, not merged, so an equipment the server's record lacks is gone
// afterwards. EquipId stays as it was. Cloning first leaves the server's record intact when the
// lists are moved.
void CustomizatorDTO::Sync(const CustomizatorDTO& server) {
    CustomizatorDTO copy = server.Clone();
    SpecialModels = std::move(copy.SpecialModels);
    EquipPairs = std::move(copy.EquipPairs);
    Brands = std::move(copy.Brands);
    EquipTypes = std::move(copy.EquipTypes);
    Equipments = std::move(copy.Equipments);
}

}  // namespace mx
