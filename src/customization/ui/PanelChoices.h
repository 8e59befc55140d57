#pragma once
// What the customize panel and a bike's garage panel share: the four choice levels (items, brands,
// styles, palettes), each with the template its entries are copied from, the copies shown and the
// position chosen, and the parts both panels build and fill alike.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/customization/ui/PanelParts.h"

namespace mx {

class CustomizableStyle;

class PanelChoices {
public:
    engine::Ref<engine::GameObject> ItemSelectButtonMouldset;
    std::vector<engine::Ref<engine::GameObject>> ItemButtons;
    int current_item = -1;
    engine::Ref<engine::GameObject> BrandsItemMouldset;
    std::vector<engine::Ref<engine::GameObject>> BrandsButtons;
    int current_brand = 0;
    engine::Ref<engine::GameObject> StylesItemMouldset;
    std::vector<engine::Ref<engine::GameObject>> StylesButtons;
    int current_style = 0;
    engine::Ref<engine::GameObject> ColorsItemMouldset;
    std::vector<engine::Ref<engine::GameObject>> ColorsButtons;
    int current_color = 0;
    engine::Ref<engine::GameObject> ColorsPanel;

protected:
    // A panel's root, inactive, under `parent` (may be null), with its item row and the row's button
    // template.
    template <class TPanel>
    static TPanel* NewPanel(const std::string& name, engine::Transform* parent) {
        engine::GameObject* root = panel_parts::Part(name, parent);
        root->SetActive(false);
        auto* panel = root->AddComponent<TPanel>();
        engine::GameObject* items = panel_parts::Part("Items", root->transform());
        panel->ItemSelectButtonMouldset = panel_parts::ItemButtonMouldset(items->transform());
        return panel;
    }
    // The palette row under `at`: the colours panel and its button template (label, view and, when asked,
    // the "Selected" mark).
    void BuildColours(engine::Transform* at, bool selectedMark);
    // A style entry template's lock with its buy button and the button's label.
    static engine::GameObject* AddLock(engine::GameObject& entry);
    // The style's picture on a fresh entry, and its lock: shown while the style is not owned, its buy
    // button reading the price and calling `buy`. Answers the lock, null when the entry has none.
    static engine::GameObject* ShowStyle(engine::GameObject& entry, const CustomizableStyle& style,
                                         std::function<void()> buy);
    // Fresh copies of the palette button template, one per palette of the style, a press on one calling
    // `press` with its index; the previous copies go. Answers the template, null when there is none.
    engine::GameObject* MakeColourButtons(const CustomizableStyle& style, const std::function<void(int)>& press);
};

}  // namespace mx
