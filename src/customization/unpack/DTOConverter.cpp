/*
 * Builds a controller's unpacked catalogue over several frames. GetCustomizationController checks
 * the record and its bundles, reads the palette lists, has CustomizationUnpacker make the texture
 * and model palettes, then adds slots, brands, pairs and colour palettes and passes the result to
 * the callback. ColorPalettes needs only the record, since the colour is written in the equipment
 * itself. OpenerRelease ties the opened bundles to the routine's lifetime.
 */
#include "src/customization/unpack/DTOConverter.h"

#include <algorithm>
#include <memory>

#include "src/content/ExtConverter.h"
#include "src/content/holders/ResourceUnpacker.h"
#include "src/customization/unpack/CustomizationUnpacker.h"
#include "src/frame/SteproutineHelper.h"

namespace mx {

namespace {

// Gives the bundles back when the routine ends, also when it is stopped half-way.
struct OpenerRelease {
    std::shared_ptr<BundleUnpacker> unpacker;
    ~OpenerRelease() {
        if (unpacker) unpacker->Dispose();
    }
};

// Orders by rising weight and keeps record order for ties: weights 2, 1, 1 give the two ones as
// listed, then the 2. The pointers are valid only while the records stay in place.
template <class T>
std::vector<const T*> ByWeight(const std::vector<T>& records) {
    std::vector<const T*> sorted;
    for (const T& record : records) sorted.push_back(&record);
    std::stable_sort(sorted.begin(), sorted.end(), [](const T* a, const T* b) { return a->Weight < b->Weight; });
    return sorted;
}

}  // namespace

std::vector<std::shared_ptr<ColorPaletteItem>> DTOConverter::ColorPalettes(const CustomizatorDTO& record) {
    std::vector<std::shared_ptr<ColorPaletteItem>> result;
    for (const EquipmentDto& equipment : record.Equipments) {
        if (!equipment.ColorPalette) continue;
        auto palette = std::make_shared<ColorPaletteItem>(equipment.PaintedModels.value_or(std::vector<std::string>{}),
                                                          ExtConverter::StringToColor(*equipment.ColorPalette));
        // No palette list entry exists here, so the equipment's own id serves as both palette
        // index and equipment key.
        palette->PaletteIndex = equipment.Id;
        palette->EquipFk = equipment.Id;
        palette->Groups = equipment.Groups;
        palette->ModelName = equipment.ModelName;
        const auto slot = std::find_if(record.EquipTypes.begin(), record.EquipTypes.end(),
                                       [&](const EquipTypeDTO& t) { return t.Id == equipment.Type; });
        const auto brand = std::find_if(record.Brands.begin(), record.Brands.end(),
                                        [&](const BrandDTO& b) { return b.Id == equipment.Brand; });
        // A missing slot or brand becomes an empty name and the palette stays, whereas
        // CustomizationUnpacker leaves out palettes of such an equipment.
        palette->Names = Names{slot != record.EquipTypes.end() ? slot->Name : std::string(),
                               brand != record.Brands.end() ? brand->Name : std::string(), equipment.Name, "dis"};
        palette->StyleCost = equipment.Cost;
        palette->StyleCostCategory = equipment.CostCategory;
        palette->StyleBought = equipment.Unlocked;
        // Colour palettes are for everybody.
        palette->UniqueList.clear();
        result.push_back(std::move(palette));
    }
    return result;
}

engine::Routine DTOConverter::GetCustomizationController(std::optional<CustomizatorDTO> record, Delivered callback) {
    if (!record || record->EquipId.empty()) co_return;
    // Both early exits come before the unpacker is created, and neither calls the callback.
    if (CustomizationUnpacker::AnyEquipBundleNotUpdated(record->EquipId)) co_return;
    OpenerRelease opener{std::make_shared<BundleUnpacker>()};

    CustomizationUnpacker::BundlePairs pairs =
        CustomizationUnpacker::GetPaletteItemsBundlePairs(*opener.unpacker, record->EquipId, record->Equipments);
    co_await engine::NextFrame{};

    // Shared with the unpacking, which runs on another host and may outlive this routine.
    auto dto = std::make_shared<CustomiztionControllerDTO>();
    auto keep = [dto](std::vector<std::shared_ptr<TexturePaletteItem>> textures,
                      std::vector<std::shared_ptr<ModelPaletteItem>> models) {
        dto->TexturePaletteItems = std::move(textures);
        dto->ModelPaletteItems = std::move(models);
    };
    engine::Routine unpack =
        CustomizationUnpacker::UnpackPaletteItems(opener.unpacker, std::move(pairs), *record, keep);
    if (SteproutineHelper* runner = SteproutineHelper::Instance()) {
        co_await runner->StartCoroutine(std::move(unpack));
    } else {
        // Without a runner the unpacking is awaited directly in this routine.
        co_await std::move(unpack);
    }
    co_await engine::NextFrame{};

    for (const EquipTypeDTO* slot : ByWeight(record->EquipTypes))
        dto->EquipTypes.push_back(EquipType{slot->Id, slot->Name, slot->ViewName, slot->Weight, slot->Hidden});
    for (const BrandDTO* brand : ByWeight(record->Brands)) {
        // The sprite name is the prefix plus the brand name, so a brand A asks for BrandPreviewA;
        // a missing picture falls back to the default brand's.
        auto sprite = ResourceUnpacker::UnpackSprite(*opener.unpacker, brand->BundleName,
                                                     std::string("BrandPreview") + brand->Name);
        dto->Brands.push_back(BrandPreview{brand->Name, sprite ? sprite : CustomizationUnpacker::GetDefaultBrand()});
    }
    for (const EquipPairDTO& pair : record->EquipPairs)
        dto->EquipPairs.push_back(EquipPair{pair.MainName, pair.PairNames});
    dto->ColorPaletteItems = ColorPalettes(*record);

    // Gives the bundles back before the callback runs. The destructor of opener calls Dispose
    // again on the way out, so Dispose has to accept a second call.
    opener.unpacker->Dispose();
    if (callback) callback(std::move(*dto));
}

}  // namespace mx
