#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/customization/model/CustomizableItem.h"
#include "src/customization/unpack/CustomiztionControllerDTO.h"

namespace mx {

// Groups one controller's palettes into its items, brands and styles, as its set-up does: palettes are
// grouped by item, brand and style name in order of first appearance; each list's items are ordered by
// their slot's weight (an item without slot last); a slot's Hidden 1 hides its item always, 2 unless the
// item is made of colour palettes. The palettes must have been given their controller (Init).
class CustomizationTree {
public:
    CustomizationTree() = delete;

    template <class T>
    static std::vector<std::shared_ptr<CustomizableItem>> BuildItems(const std::vector<std::shared_ptr<T>>& palettes,
                                                                     bool colourList, const std::string& controllerId,
                                                                     const std::vector<EquipType>& equipTypes,
                                                                     const std::vector<BrandPreview>& brands) {
        std::vector<std::shared_ptr<CustomizableEndPoint>> list(palettes.begin(), palettes.end());
        return Build(list, colourList, controllerId, equipTypes, brands);
    }

    // Each pairing goes to the first item of its name; the items it copies onto are always hidden.
    static void AttachPairs(const std::vector<std::shared_ptr<CustomizableItem>>& items,
                            const std::vector<EquipPair>& pairs);

    // The whole tree of an unpacked catalogue: the texture items with their pairings, then the model
    // items, then the colour items. Palettes are bound to the owner first.
    static std::vector<std::shared_ptr<CustomizableItem>> BuildAll(CustomiztionControllerDTO& dto,
                                                                   ICustomizationOwner& owner);

    // A label for an item without one of its own: the name with blanks for underscores.
    static std::string ViewName(const std::string& itemName, const EquipType* type);

private:
    static std::vector<std::shared_ptr<CustomizableItem>> Build(
        const std::vector<std::shared_ptr<CustomizableEndPoint>>& palettes, bool colourList,
        const std::string& controllerId, const std::vector<EquipType>& equipTypes,
        const std::vector<BrandPreview>& brands);
};

}  // namespace mx
