/*
 * Copies an unpacked catalogue so that its palettes are new objects and binding a copy leaves the
 * source alone; the brand sprites stay shared between the two.
 */
#include "src/customization/unpack/CustomiztionControllerDTO.h"

namespace mx {

namespace {

template <class T>
std::vector<std::shared_ptr<T>> ClonePalettes(const std::vector<std::shared_ptr<T>>& palettes) {
    std::vector<std::shared_ptr<T>> result;
    result.reserve(palettes.size());
    for (const auto& palette : palettes) {
        std::unique_ptr<CustomizableEndPoint> copy = palette->Clone();
        // The cast relies on Clone returning the type it was called on; release passes ownership
        // to the shared_ptr.
        result.emplace_back(static_cast<T*>(copy.release()));
    }
    return result;
}

}  // namespace

CustomiztionControllerDTO CustomiztionControllerDTO::Clone() const {
    CustomiztionControllerDTO copy;
    copy.EquipTypes = EquipTypes;
    copy.Brands = Brands;
    copy.EquipPairs = EquipPairs;
    copy.TexturePaletteItems = ClonePalettes(TexturePaletteItems);
    copy.ModelPaletteItems = ClonePalettes(ModelPaletteItems);
    copy.ColorPaletteItems = ClonePalettes(ColorPaletteItems);
    return copy;
}

}  // namespace mx
