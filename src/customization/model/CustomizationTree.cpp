/*
 * Turns flat palette lists into the item, brand and style tree. Build groups by item name, splits
 * each group by brand and each of those by style, then sorts the finished items by slot weight.
 * BuildAll drives the whole run: it binds the palettes to their owner, builds the texture items
 * and attaches their pairings, then appends the model and colour items. The tree shares the
 * palettes with the catalogue lists, so a change to a palette shows in both.
 */
#include "src/customization/model/CustomizationTree.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "src/customization/model/ICustomizationOwner.h"

namespace mx {

namespace {

// The groups of a list by a key, in order of first appearance.
std::vector<std::vector<std::shared_ptr<CustomizableEndPoint>>> GroupBy(
    const std::vector<std::shared_ptr<CustomizableEndPoint>>& palettes,
    const std::function<const std::string&(const CustomizableEndPoint&)>& key) {
    // keys and groups grow together, so the position of a key is also that of its group. Palettes
    // keyed A, B, A give the keys A, B and the groups {first, third}, {second}.
    std::vector<std::string> keys;
    std::vector<std::vector<std::shared_ptr<CustomizableEndPoint>>> groups;
    for (const auto& palette : palettes) {
        const std::string& k = key(*palette);
        const auto found = std::find(keys.begin(), keys.end(), k);
        if (found == keys.end()) {
            keys.push_back(k);
            groups.push_back({palette});
        } else {
            groups[static_cast<std::size_t>(found - keys.begin())].push_back(palette);
        }
    }
    return groups;
}

// The result points into the given list and holds only while that list is unchanged; null means no
// slot has the name.
const EquipType* TypeOf(const std::vector<EquipType>& types, const std::string& name) {
    const auto found = std::find_if(types.begin(), types.end(), [&](const EquipType& t) { return t.Name == name; });
    return found == types.end() ? nullptr : &*found;
}

}  // namespace

std::string CustomizationTree::ViewName(const std::string& itemName, const EquipType* type) {
    // The slot's own label wins unless it is empty; otherwise a name such as "left_glove" is shown
    // as "left glove".
    if (type != nullptr && !type->ViewName.empty()) return type->ViewName;
    std::string label = itemName;
    std::replace(label.begin(), label.end(), '_', ' ');
    return label;
}

std::vector<std::shared_ptr<CustomizableItem>> CustomizationTree::Build(
    const std::vector<std::shared_ptr<CustomizableEndPoint>>& palettes, bool colourList,
    const std::string& controllerId, const std::vector<EquipType>& equipTypes,
    const std::vector<BrandPreview>& brands) {
    std::vector<std::pair<int, std::shared_ptr<CustomizableItem>>> weighted;
    // A group is created with its first palette, so front() has an element at each level below,
    // and the style gets the one palette it needs at least.
    for (const auto& group :
         GroupBy(palettes, [](const CustomizableEndPoint& p) -> const std::string& { return p.Names.ObjectName; })) {
        const std::string& name = group.front()->Names.ObjectName;
        const EquipType* type = TypeOf(equipTypes, name);
        const bool hidden = type != nullptr && (type->Hidden == 1 || (type->Hidden == 2 && !colourList));
        // The first palette's equipment stands for the whole item, so the order of the palette
        // list decides which one that is.
        auto item = std::make_shared<CustomizableItem>(group.front()->EquipFk, name, controllerId, ViewName(name, type),
                                                       hidden);
        for (const auto& brandGroup :
             GroupBy(group, [](const CustomizableEndPoint& p) -> const std::string& { return p.Names.BrandName; })) {
            const std::string& brandName = brandGroup.front()->Names.BrandName;
            const auto preview =
                std::find_if(brands.begin(), brands.end(), [&](const BrandPreview& b) { return b.Name == brandName; });
            CustomizableBrand brand{brandName, preview != brands.end() ? preview->Sprite : nullptr, {}};
            for (const auto& styleGroup : GroupBy(brandGroup, [](const CustomizableEndPoint& p) -> const std::string& {
                     return p.Names.StyleName;
                 })) {
                brand.Styles.push_back(std::make_shared<CustomizableStyle>(
                    styleGroup.front()->Names.StyleName, styleGroup.front()->Previews.StylePreview, styleGroup));
            }
            item->Brands.push_back(std::move(brand));
        }
        // INT_MAX sends items without a slot to the end. With the stable sort, weights 5, none, 2,
        // 5 come out as the third, first, fourth and second item, equal weights keeping their
        // order of appearance.
        weighted.emplace_back(type != nullptr ? type->Weight : INT_MAX, std::move(item));
    }
    std::stable_sort(weighted.begin(), weighted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<CustomizableItem>> items;
    for (auto& [weight, item] : weighted) items.push_back(std::move(item));
    return items;
}

void CustomizationTree::AttachPairs(const std::vector<std::shared_ptr<CustomizableItem>>& items,
                                    const std::vector<EquipPair>& pairs) {
    for (const EquipPair& pair : pairs) {
        const auto main =
            std::find_if(items.begin(), items.end(), [&](const auto& item) { return item->ItemName() == pair.Name; });
        // A later pairing with the same name replaces an earlier one. When no item has the name,
        // the receiving items below are hidden all the same.
        if (main != items.end()) (*main)->Pairs = pair;
        for (const auto& item : items) {
            if (std::find(pair.PairNames.begin(), pair.PairNames.end(), item->ItemName()) != pair.PairNames.end())
                item->SetAllwaysHidden(true);
        }
    }
}

std::vector<std::shared_ptr<CustomizableItem>> CustomizationTree::BuildAll(CustomiztionControllerDTO& dto,
                                                                           ICustomizationOwner& owner) {
    // Init also lets a model palette show its stored choice, so the owner's id, ghost state and
    // model should be in place before this call.
    for (const auto& palette : dto.TexturePaletteItems) palette->Init(&owner);
    for (const auto& palette : dto.ModelPaletteItems) palette->Init(&owner);
    for (const auto& palette : dto.ColorPaletteItems) palette->Init(&owner);
    const std::string id = owner.ControllerId();
    auto items = BuildItems(dto.TexturePaletteItems, false, id, dto.EquipTypes, dto.Brands);
    // Runs while the list holds texture items only, so a model or colour item that shares a paired
    // name is neither paired nor hidden by it.
    AttachPairs(items, dto.EquipPairs);
    for (auto& item : BuildItems(dto.ModelPaletteItems, false, id, dto.EquipTypes, dto.Brands))
        items.push_back(std::move(item));
    // Each list was sorted on its own, so a colour item of weight 1 still follows a model item of
    // weight 9.
    for (auto& item : BuildItems(dto.ColorPaletteItems, true, id, dto.EquipTypes, dto.Brands))
        items.push_back(std::move(item));
    return items;
}

}  // namespace mx
