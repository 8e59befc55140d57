#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundles/Sprite.h"
#include "src/account/customization/ICustomizableStyle.h"
#include "src/customization/model/CustomizableEndPoint.h"

namespace mx {

// One style of a brand: what the player buys. Its palettes are those of one equipment; everything about
// the style as a whole (controller, price, bought state, visibility) is read from palette 0.
class CustomizableStyle : public ICustomizableStyle {
public:
    // palettes: at least one.
    CustomizableStyle(std::string styleName, std::shared_ptr<engine::Sprite> stylePreview,
                      std::vector<std::shared_ptr<CustomizableEndPoint>> palettes);

    ICustomizationOwner* Controller() const { return First().Controller(); }
    const std::string& StyleName() const { return _styleName; }
    const std::shared_ptr<engine::Sprite>& StylePreview() const { return _stylePreview; }
    int PalettesLength() const { return static_cast<int>(_palettes.size()); }
    CustomizableEndPoint* GetPalette(int index) const;
    int Cost() const { return First().StyleCost; }
    int CostCategory() const { return First().StyleCostCategory; }
    int Bought() const { return First().StyleBought; }
    bool IsBought() const override { return First().IsStyleBought(); }
    bool IsDisName() const { return _styleName == "dis"; }
    bool IsVisible() const { return First().CheckUniqueList(); }
    std::string GetBoughtKey() const override { return First().UniqStyleName() + "_Bought"; }
    // Buys the style with gems (cost category 1) or coins, free when asked; false when it is owned
    // already, the controller dresses a ghost, or the currency refuses. The style is stored as bought and
    // joins the session's bought set, but nothing is uploaded: the buyer uploads once the purchase took,
    // so a purchase given back never reaches the server.
    bool Purchase(bool isFree);
    void MarkAsBought(bool saveOnServer) { SetBought(saveOnServer); }
    void SetBought(bool saveOnServer) override;
    std::vector<int> FindAllPaletteIndex(const std::function<bool(const CustomizableEndPoint&)>& predicate) const;

private:
    const CustomizableEndPoint& First() const { return *_palettes.front(); }
    bool Ghost() const;

    std::string _styleName;
    std::shared_ptr<engine::Sprite> _stylePreview;
    std::vector<std::shared_ptr<CustomizableEndPoint>> _palettes;
};

}  // namespace mx
