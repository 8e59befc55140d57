#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/account/customization/ICustomizableItem.h"
#include "src/customization/model/CustomizableBrand.h"
#include "src/customization/model/EquipPair.h"

namespace mx {

// One customizable slot of an object (a helmet, a jersey, a bike part) with its brands, and the applied
// and previewed choice stored under keys of the controller id and the item's first equipment.
class CustomizableItem : public ICustomizableItem {
public:
    static constexpr const char* PreviewPrefix = "_Preview";
    static constexpr const char* BrandAppliedPrefix = "_Brand_applied";
    static constexpr const char* StyleAppliedPrefix = "_Style_applied";
    static constexpr const char* EndPointAppliedPrefix = "_EndPoint_applied";

    CustomizableItem(int equipFk, std::string itemName, std::string uniqPrefix, std::string viewName,
                     bool allwaysHidden);

    EquipPair Pairs;
    std::vector<CustomizableBrand> Brands;

    ICustomizationOwner* Controller() const;
    const std::string& UniqPrefix() const { return _uniqPrefix; }
    int EquipFk() const { return _equipFk; }
    const std::string& ItemName() const { return _itemName; }
    const std::string& ViewName() const { return _viewName; }
    bool Hidden() const { return _hidden; }
    // An empty name shows the item name.
    void SetViewName(const std::string& viewName);
    void SetAllwaysHidden(bool allwaysHidden);
    // Ignored while the item is always hidden.
    void SetHidden(bool hidden);

    std::string GetBrandAppliedKey() const;
    std::string GetStyleAppliedKey() const;
    std::string GetEndPointAppliedKey() const;
    // The menus' carousel positions.
    std::string GetBrandKey() const { return _uniqPrefix + "_" + _itemName; }
    std::string GetStyleKey(int brand) const;
    std::string GetEndPointKey(int brand, int style) const;

    // Stores the choice when its style is owned (a colour palette only ends its colour preview).
    void SetApplied(int brand, int style, int endPoint);
    // The stored choice, each index beyond its list read as 0.
    void GetApplied(int& brand, int& style, int& endPoint) const;
    void SetPreviewApplyed(int brand, int style, int endPoint);
    void GetPreviewApplyed(int& brand, int& style, int& endPoint) const;

    // Every palette's preferences in tree order, then the three applied indexes (values only when all
    // three are stored); nothing for a ghost.
    std::vector<Preference> GetPreferences() const override;

    std::string Name() const override { return _itemName; }
    int AppliedBrandIndex() const override;
    int AppliedStyleIndex() const override;
    int AppliedEndPointIndex() const override;

private:
    bool Ghost() const;
    void Read(const std::string& brandKey, const std::string& styleKey, const std::string& endPointKey, int& brand,
              int& style, int& endPoint) const;

    bool _allwaysHidden = false;
    int _equipFk = 0;
    std::string _uniqPrefix;
    std::string _itemName;
    std::string _viewName;
    bool _hidden = false;
};

}  // namespace mx
