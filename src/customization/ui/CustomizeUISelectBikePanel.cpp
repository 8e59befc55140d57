/*
 * Turns a press at one level into a full choice down to the palette. Choosing an item makes its
 * brand entries and selects the stored brand, which makes the style entries and selects the stored
 * style, which makes the palette buttons and presses the stored palette, and that last step puts
 * the look on the model. The current positions in PanelChoices carry the choice from step to step,
 * so each method sets its own before calling the next. BuildPanel must come first, since without a
 * controller the presses do nothing.
 */
#include "src/customization/ui/CustomizeUISelectBikePanel.h"

#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/model/ColorPaletteItem.h"
#include "src/customization/model/CustomizableItem.h"
#include "src/customization/model/CustomizableStyle.h"
#include "src/customization/ui/PanelParts.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/lists/UICarousel.h"

namespace mx {

using namespace panel_parts;

namespace {

// The length of the diagonal, one figure for both sides: 30 by 40 gives 50.
float Diagonal(const engine::RectTransform& rect) {
    const engine::Vector2 size = rect.sizeDelta();
    return std::sqrt(size.x * size.x + size.y * size.y);
}

// The entry's preview at its own size, shrunk step by step until it fits the template's view.
void ShowPreview(engine::GameObject& entry, engine::GameObject& mouldset,
                 const std::shared_ptr<engine::Sprite>& sprite) {
    engine::GameObject* view = ChildNamed(entry, "View");
    engine::GameObject* mouldView = ChildNamed(mouldset, "View");
    auto* image = view != nullptr ? view->GetComponent<engine::Image>() : nullptr;
    if (image == nullptr) return;
    // Set before the checks below, so an entry without a preview does not keep the picture copied
    // from the template.
    image->set_sprite(sprite);
    auto* rect = dynamic_cast<engine::RectTransform*>(view->transform());
    auto* mouldRect = mouldView != nullptr ? dynamic_cast<engine::RectTransform*>(mouldView->transform()) : nullptr;
    if (sprite == nullptr || rect == nullptr || mouldRect == nullptr) return;
    // The loop below only shrinks, so it has to start from the picture's own size; a picture that
    // is small enough already keeps that size.
    image->SetNativeSize();
    const float limit = Diagonal(*mouldRect);
    // Both sides shrink by the same factor, which keeps the proportions. With a 100 by 100
    // template the limit is about 141.4, and a 200 by 200 picture passes it after seven steps, at
    // about 95.7 a side. The cap ends the loop when the template's size is zero, a limit the
    // shrinking would not reach in those steps.
    for (int step = 0; step < 200 && Diagonal(*rect) > limit; ++step) rect->set_sizeDelta(rect->sizeDelta() * 0.9f);
}

}  // namespace

CustomizeUISelectBikePanel* CustomizeUISelectBikePanel::Build(engine::Transform* parent) {
    auto* panel = NewPanel<CustomizeUISelectBikePanel>("CustomizeUISelectBikePanel", parent);
    engine::Transform* at = panel->transform();
    // The callbacks hold this reference and ask it again at each call, so a call that finds the
    // panel gone does nothing.
    engine::Ref<CustomizeUISelectBikePanel> self(panel);

    // The carousels belong to the panel's layout; their selections drive the panel.
    for (const bool brands : {true, false}) {
        engine::GameObject* row = Part(brands ? "Brands" : "Styles", at);
        auto* carousel = row->AddComponent<UICarousel>();
        carousel->ItemSelected_.Add([self, brands](int index) {
            if (CustomizeUISelectBikePanel* p = self.Get())
                brands ? p->OnBrandSelectCarousel(index) : p->OnStyleSelectCarousel(index);
        });
        carousel->ItemPressed.Add([self, brands](int index) {
            if (CustomizeUISelectBikePanel* p = self.Get())
                brands ? p->OnBrandPressed(index) : p->OnStylePressed(index);
        });
        engine::GameObject* entry = EntryMouldset(brands ? "BrandEntry" : "StyleEntry", row->transform());
        // Only styles are sold, so a brand entry gets no lock.
        if (!brands) AddLock(*entry);
        entry->SetActive(false);
        (brands ? panel->BrandsItemMouldset : panel->StylesItemMouldset) = entry;
    }
    panel->BuildColours(at, false);
    return panel;
}

// Leaves the palette row hidden for the next opening; OnStyleSelectCarousel shows it again once a
// style is chosen.
void CustomizeUISelectBikePanel::OnDisable() {
    if (engine::GameObject* colors = ColorsPanel.Get()) colors->SetActive(false);
}

CustomizableItem* CustomizeUISelectBikePanel::CurrentItem() const {
    CustomiztionController* controller = Controller();
    return controller != nullptr ? controller->Item(current_item) : nullptr;
}

// May be called again, as the earlier item buttons are destroyed first. It selects no item:
// current_item stays as it was until a button is pressed.
void CustomizeUISelectBikePanel::BuildPanel(CustomiztionController& controller) {
    CustomiztionController_ = &controller;
    MakeItemButtons();
}

void CustomizeUISelectBikePanel::MakeItemButtons() {
    CustomiztionController* controller = Controller();
    engine::GameObject* mouldset = ItemSelectButtonMouldset.Get();
    if (controller == nullptr || mouldset == nullptr) return;
    mouldset->SetActive(false);
    DestroyAll(ItemButtons);
    // Every item of the bike, hidden ones too, under its own view name.
    for (std::size_t i = 0; i < controller->Items.size(); ++i) {
        const CustomizableItem& item = *controller->Items[i];
        engine::GameObject* button = Copy(*mouldset, item.ViewName());
        // Replaces the name given by Copy, which was made from the view name, with one made from
        // the item name.
        button->set_name("Item_" + item.ItemName());
        // The button keeps its position in the controller's Items, so the buttons must be made
        // again if that list changes order.
        const int index = static_cast<int>(i);
        engine::Ref<CustomizeUISelectBikePanel> self(this);
        button->GetComponent<engine::Button>()->onClick.Add([self, index] {
            if (CustomizeUISelectBikePanel* panel = self.Get()) panel->OnItemSelectButtonClick(index);
        });
        ItemButtons.emplace_back(button);
    }
}

// The index is checked before anything changes, so a press for an item the controller does not
// have leaves the current choice alone.
void CustomizeUISelectBikePanel::OnItemSelectButtonClick(int index) {
    CustomiztionController* controller = Controller();
    if (controller == nullptr || controller->Item(index) == nullptr) return;
    engine::Debug::Log("Click");
    current_item = index;
    CustomizableItem& item = *CurrentItem();
    DestroyAll(BrandsButtons);
    if (engine::GameObject* mouldset = BrandsItemMouldset.Get()) {
        mouldset->SetActive(false);
        for (const CustomizableBrand& brand : item.Brands) {
            engine::GameObject* entry = Copy(*mouldset, brand.BrandName);
            ShowPreview(*entry, *mouldset, brand.BrandPreview);
            BrandsButtons.emplace_back(entry);
        }
    }
    // The controller hears of the item before the brand selection below, because that call runs on
    // to the palette and already changes the model.
    controller->ItemSelected(index);
    OnBrandSelectCarousel(PrefsHelper::GetInt(item.GetBrandKey(), 0));
}

// An index outside the item's brands returns before current_brand, the entries or the stored
// position are touched.
void CustomizeUISelectBikePanel::OnBrandSelectCarousel(int index) {
    CustomizableItem* item = CurrentItem();
    if (item == nullptr || index < 0 || index >= static_cast<int>(item->Brands.size())) return;
    current_brand = index;
    CustomizableBrand& brand = item->Brands[static_cast<std::size_t>(index)];
    DestroyAll(StylesButtons);
    if (engine::GameObject* mouldset = StylesItemMouldset.Get()) {
        mouldset->SetActive(false);
        for (std::size_t s = 0; s < brand.Styles.size(); ++s) {
            CustomizableStyle& style = *brand.Styles[s];
            engine::GameObject* entry = Copy(*mouldset, style.StyleName());
            engine::Ref<CustomizeUISelectBikePanel> self(this);
            const int styleIndex = static_cast<int>(s);
            // Brand and style are kept as positions, not as a reference to the style, and are
            // looked up when the button is pressed. After a purchase the brand is selected again,
            // which makes its entries anew so that the bought style appears without its lock.
            ShowStyle(*entry, style, [self, index, styleIndex] {
                CustomizeUISelectBikePanel* panel = self.Get();
                CustomiztionController* c = panel != nullptr ? panel->Controller() : nullptr;
                if (c == nullptr) return;
                // The controller takes the charge back when the bought style does not apply.
                if (c->BuyAndApply(panel->current_item, index, styleIndex, 0, false))
                    panel->OnBrandSelectCarousel(index);
            });
            StylesButtons.emplace_back(entry);
        }
    }
    PrefsHelper::SetInt(item->GetBrandKey(), index);
    // The style key depends on the brand, so each brand remembers its own style. If style 2 was
    // chosen in brand 1, a visit to brand 0 leaves that alone, and returning to brand 1 selects
    // style 2 again. A brand never opened starts at style 0.
    OnStyleSelectCarousel(PrefsHelper::GetInt(item->GetStyleKey(index), 0));
}

void CustomizeUISelectBikePanel::OnStyleSelectCarousel(int index) {
    CustomizableItem* item = CurrentItem();
    // current_brand can still belong to an item with more brands, so it is checked against this
    // item's list before it is used as an index.
    if (item == nullptr || current_brand >= static_cast<int>(item->Brands.size())) return;
    CustomizableBrand& brand = item->Brands[static_cast<std::size_t>(current_brand)];
    if (index < 0 || index >= static_cast<int>(brand.Styles.size())) return;
    CustomizableStyle& style = *brand.Styles[static_cast<std::size_t>(index)];
    if (engine::GameObject* colors = ColorsPanel.Get()) colors->SetActive(true);
    current_style = index;
    engine::Ref<CustomizeUISelectBikePanel> self(this);
    MakeColourButtons(style, [self](int p) {
        if (CustomizeUISelectBikePanel* panel = self.Get()) panel->OnColorButtonClick(p);
    });
    PrefsHelper::SetInt(item->GetStyleKey(current_brand), index);
    // The palette is stored per brand and style together, and pressing it here is what makes a
    // mere style selection show on the model.
    OnColorButtonClick(PrefsHelper::GetInt(item->GetEndPointKey(current_brand, index), 0));
}

// The controller looks up all four positions at once; when it finds no palette, neither
// current_color nor the stored position changes.
void CustomizeUISelectBikePanel::OnColorButtonClick(int index) {
    CustomiztionController* controller = Controller();
    CustomizableEndPoint* palette =
        controller != nullptr ? controller->Palette(current_item, current_brand, current_style, index) : nullptr;
    if (palette == nullptr) return;
    current_color = index;
    CustomizableItem& item = *CurrentItem();
    PrefsHelper::SetInt(item.GetEndPointKey(current_brand, current_style), index);
    // The model part is found by the item's name under the controller's root. If the root, the
    // part, its renderer or the material is missing, ColorPicker keeps its last value and the
    // palette is still assigned.
    if (engine::Transform* root = controller->RootCustomizableObject.Get())
        if (engine::Transform* part = root->Find(item.ItemName()))
            if (auto* renderer = part->gameObject()->GetComponentInChildren<engine::Renderer>(true))
                if (const auto material = renderer->sharedMaterial()) ColorPicker = material->color();
    // The palette's actual type decides the way: a ColorPaletteItem hands over its colour, and
    // other palettes go by their position alone.
    if (auto* colour = dynamic_cast<ColorPaletteItem*>(palette)) {
        controller->AssignColorMaterial(colour->Color(), current_item, current_brand, current_style, index, true);
    } else {
        controller->AssignMaterial(current_item, current_brand, current_style, index, true, true);
    }
}

}  // namespace mx
