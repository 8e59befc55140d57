#pragma once

#include <string>
#include <vector>

#include "src/account/protocol/Preference.h"
#include "src/account/customization/ICustomizableItem.h"
#include "src/account/customization/SimpleCustomizeData.h"

namespace mx {

// One customization controller of the scene (the rider's, a bike's, or a ghost's).
class ICustomiztionController {
public:
    using SimpleCustomizeData = mx::SimpleCustomizeData;

    virtual ~ICustomiztionController() = default;
    // True once the controller's item list is built.
    virtual bool IsInitialize() const = 0;
    // The items, addressed by position; owned by the controller.
    virtual std::vector<ICustomizableItem*> ItemsForCustomize() const = 0;
    // Nothing for a ghost controller; otherwise one Int preference under the controller's MX/FMX
    // details key holding the stored int as decimal text, empty when not stored.
    virtual std::vector<Preference> GetPreferences() const = 0;
    // One record per style of every brand of every item.
    virtual std::vector<SimpleCustomizeData> GetCurrentStyleBoughtData() const = 0;
    // The position of the first item of ItemsForCustomize named itemName; -1 when none.
    virtual int GetFirstItemIndexesByName(const std::string& itemName) const = 0;
    // Applies the palette of the style of the brand to the item; records it as the preview choice and,
    // with isApply, as the applied (stored) choice; with checkDupl also on the duplicate items. Does
    // nothing when an index is negative or beyond its list.
    virtual void AssignMaterial(int iItem, int iBrand, int iStyle, int iPalette, bool isApply, bool checkDupl) = 0;
};

}  // namespace mx
