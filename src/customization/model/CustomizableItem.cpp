/*
 * Keeps the applied and the previewed choice of brand, style and palette as integer preferences,
 * under keys built from _uniqPrefix and _equipFk. An applied choice is stored and sent only for a
 * bought style, while a preview is just stored locally. Both are read back through Read, which
 * fits the indices to the present tree. The controller is reached through the first style, and the
 * ghost flag taken from it selects which preferences are read and blocks writing.
 */
#include "src/customization/model/CustomizableItem.h"

#include "src/customization/model/ColorPaletteItem.h"
#include "src/customization/model/CustomizationPrefs.h"
#include "src/customization/model/ICustomizationOwner.h"

namespace mx {

CustomizableItem::CustomizableItem(int equipFk, std::string itemName, std::string uniqPrefix, std::string viewName,
                                   bool allwaysHidden)
    : _allwaysHidden(allwaysHidden),
      _equipFk(equipFk),
      _uniqPrefix(std::move(uniqPrefix)),
      _itemName(std::move(itemName)),
      _viewName(std::move(viewName)),
      _hidden(allwaysHidden) {}

ICustomizationOwner* CustomizableItem::Controller() const {
    // Only the first brand's first style is asked. Without one the result is null, and Ghost then
    // answers false.
    if (Brands.empty() || Brands.front().Styles.empty()) return nullptr;
    return Brands.front().Styles.front()->Controller();
}

bool CustomizableItem::Ghost() const {
    const ICustomizationOwner* controller = Controller();
    return controller != nullptr && controller->IsGhost();
}

void CustomizableItem::SetViewName(const std::string& viewName) {
    // An empty view name falls back to the item name.
    _viewName = viewName.empty() ? _itemName : viewName;
}

void CustomizableItem::SetAllwaysHidden(bool allwaysHidden) {
    _allwaysHidden = allwaysHidden;
    // Raising the flag hides the item at once, but lowering it does not show it again; that takes
    // a SetHidden(false) afterwards.
    if (allwaysHidden) _hidden = true;
}

void CustomizableItem::SetHidden(bool hidden) {
    if (!_allwaysHidden) _hidden = hidden;
}

// With prefix "p" and _equipFk 7 the key is "p_7_" followed by BrandAppliedPrefix. The style and
// palette keys differ only in that last piece, and the preview keys append PreviewPrefix.
std::string CustomizableItem::GetBrandAppliedKey() const {
    return _uniqPrefix + "_" + std::to_string(_equipFk) + "_" + BrandAppliedPrefix;
}

std::string CustomizableItem::GetStyleAppliedKey() const {
    return _uniqPrefix + "_" + std::to_string(_equipFk) + "_" + StyleAppliedPrefix;
}

std::string CustomizableItem::GetEndPointAppliedKey() const {
    return _uniqPrefix + "_" + std::to_string(_equipFk) + "_" + EndPointAppliedPrefix;
}

std::string CustomizableItem::GetStyleKey(int brand) const {
    // The brand goes in by name, so its position in the list does not affect this piece of the
    // key. An index out of range gives an empty name.
    const std::string name =
        brand >= 0 && brand < static_cast<int>(Brands.size()) ? Brands[static_cast<std::size_t>(brand)].BrandName : "";
    return GetBrandKey() + "_" + name;
}

std::string CustomizableItem::GetEndPointKey(int brand, int style) const {
    std::string name;
    if (brand >= 0 && brand < static_cast<int>(Brands.size())) {
        const auto& styles = Brands[static_cast<std::size_t>(brand)].Styles;
        if (style >= 0 && style < static_cast<int>(styles.size()))
            name = styles[static_cast<std::size_t>(style)]->StyleName();
    }
    // If the brand index is invalid, both names are empty and the key is the brand key followed by
    // two underscores.
    return GetStyleKey(brand) + "_" + name;
}

void CustomizableItem::SetApplied(int brand, int style, int endPoint) {
    if (Ghost()) return;
    if (brand < 0 || brand >= static_cast<int>(Brands.size())) return;
    const auto& styles = Brands[static_cast<std::size_t>(brand)].Styles;
    if (style < 0 || style >= static_cast<int>(styles.size())) return;
    const CustomizableStyle& chosen = *styles[static_cast<std::size_t>(style)];
    if (!chosen.IsBought()) return;
    // A colour palette does not replace the applied choice. Dropping the saved colour makes the
    // previewed one final, since SetLastColor then has nothing to return to, and the three indices
    // stay as they were.
    if (auto* color = dynamic_cast<ColorPaletteItem*>(chosen.GetPalette(endPoint))) {
        color->ResetLastColor();
        return;
    }
    const std::pair<std::string, int> values[] = {
        {GetBrandAppliedKey(), brand}, {GetStyleAppliedKey(), style}, {GetEndPointAppliedKey(), endPoint}};
    // The three indices are stored together before the first is sent, so local reads do not see a
    // new brand beside an old style while sending.
    for (const auto& [key, value] : values) CustomizationPrefs::SetInt(key, value, false);
    for (const auto& [key, value] : values)
        CustomizationPrefs::Send(Preference(key, std::to_string(value), PreferenceType::Int), false);
}

// Checks go from brand to style to palette, because each limit depends on the choice before it.
// With 3 brands, a stored 5, 1, 4 becomes brand 0; style 1 stays if brand 0 has at least two
// styles, and palette 4 becomes 0 if that style has four palettes.
void CustomizableItem::Read(const std::string& brandKey, const std::string& styleKey, const std::string& endPointKey,
                            int& brand, int& style, int& endPoint) const {
    const bool ghost = Ghost();
    brand = CustomizationPrefs::GetInt(brandKey, 0, ghost);
    style = CustomizationPrefs::GetInt(styleKey, 0, ghost);
    endPoint = CustomizationPrefs::GetInt(endPointKey, 0, ghost);
    // A stored index the tree no longer has (or a negative one) selects the first choice.
    if (brand < 0 || brand >= static_cast<int>(Brands.size())) brand = 0;
    // An empty tree still yields 0, 0, 0, so a caller must check that Brands and Styles have
    // entries before indexing with the result.
    const auto* styles = Brands.empty() ? nullptr : &Brands[static_cast<std::size_t>(brand)].Styles;
    if (style < 0 || styles == nullptr || style >= static_cast<int>(styles->size())) style = 0;
    const CustomizableStyle* chosen =
        styles == nullptr || styles->empty() ? nullptr : (*styles)[static_cast<std::size_t>(style)].get();
    if (endPoint < 0 || chosen == nullptr || endPoint >= chosen->PalettesLength()) endPoint = 0;
}

void CustomizableItem::GetApplied(int& brand, int& style, int& endPoint) const {
    Read(GetBrandAppliedKey(), GetStyleAppliedKey(), GetEndPointAppliedKey(), brand, style, endPoint);
}

// The indices are stored unchecked and not sent; Read corrects them when they are fetched.
void CustomizableItem::SetPreviewApplyed(int brand, int style, int endPoint) {
    if (Ghost()) return;
    CustomizationPrefs::SetInt(GetBrandAppliedKey() + PreviewPrefix, brand, false);
    CustomizationPrefs::SetInt(GetStyleAppliedKey() + PreviewPrefix, style, false);
    CustomizationPrefs::SetInt(GetEndPointAppliedKey() + PreviewPrefix, endPoint, false);
}

// With no preview stored the defaults select the first choice, not the applied one.
void CustomizableItem::GetPreviewApplyed(int& brand, int& style, int& endPoint) const {
    Read(GetBrandAppliedKey() + PreviewPrefix, GetStyleAppliedKey() + PreviewPrefix,
         GetEndPointAppliedKey() + PreviewPrefix, brand, style, endPoint);
}

// Reports the palettes in tree order, bought or not, and then the three applied indices.
std::vector<Preference> CustomizableItem::GetPreferences() const {
    if (Ghost()) return {};
    std::vector<Preference> result;
    for (const CustomizableBrand& brand : Brands) {
        for (const auto& style : brand.Styles) {
            for (int i = 0; i < style->PalettesLength(); ++i) {
                std::vector<Preference> own = style->GetPalette(i)->GetPreferences();
                result.insert(result.end(), own.begin(), own.end());
            }
        }
    }
    const std::string keys[] = {GetBrandAppliedKey(), GetStyleAppliedKey(), GetEndPointAppliedKey()};
    bool all = true;
    // The indices mean something only together, so if one is missing all three are reported as
    // empty text.
    for (const std::string& key : keys) all = all && CustomizationPrefs::Has(key, false);
    for (const std::string& key : keys)
        result.emplace_back(key, all ? CustomizationPrefs::IntText(key, false) : std::string(), PreferenceType::Int);
    return result;
}

int CustomizableItem::AppliedBrandIndex() const {
    int brand = 0, style = 0, endPoint = 0;
    GetApplied(brand, style, endPoint);
    return brand;
}

// All three values are read even for one index, as the style can only be checked against the
// corrected brand.
int CustomizableItem::AppliedStyleIndex() const {
    int brand = 0, style = 0, endPoint = 0;
    GetApplied(brand, style, endPoint);
    return style;
}

int CustomizableItem::AppliedEndPointIndex() const {
    int brand = 0, style = 0, endPoint = 0;
    GetApplied(brand, style, endPoint);
    return endPoint;
}

}  // namespace mx
