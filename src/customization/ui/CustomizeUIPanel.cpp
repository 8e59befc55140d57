/*
 * Runs the customize panel as a cascade: choosing an item selects its stored brand, the brand its
 * stored style and the style its stored palette, and the palette puts the material on the model.
 * Each step sets its current_ index before calling the next, which relies on it. Brand, style and
 * palette choices are written to the preferences even as mere previews, so ResetPreviousItem
 * copies the applied choice back over them. Build makes the widgets, and BuildPanel must then
 * attach a controller before the handlers can act.
 */
#include "src/customization/ui/CustomizeUIPanel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/account/profile/ProfileManager.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/model/ColorPaletteItem.h"
#include "src/customization/model/CustomizableItem.h"
#include "src/customization/model/CustomizableStyle.h"
#include "src/customization/model/CustomizationPrefs.h"
#include "src/customization/model/ModelPaletteItem.h"
#include "src/customization/model/TexturePaletteItem.h"
#include "src/customization/ui/PanelParts.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/lists/InfiniteScrollLite.h"
#include "src/frame/lists/UICarouselItem.h"

namespace mx {

using namespace panel_parts;

namespace {

std::string Upper(std::string s) {
    // toupper is undefined for negative values, which a plain char can hold for bytes above 127,
    // so the parameter is unsigned.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The term's text, or nothing when no language has it.
bool Translate(const std::string& term, std::string& out) {
    return engine::LocalizationManager::TryGetTranslation(term, out) && !out.empty();
}

// An untranslated term is shown as it stands, so the label is not left blank.
std::string TranslateOr(const std::string& term) {
    std::string text;
    return Translate(term, text) ? text : term;
}

engine::Text* LabelOf(engine::GameObject& go) {
    return go.GetComponentInChildren<engine::Text>(true);
}

// Without a profile manager in the scene nothing is sent, and the callers carry on.
void SaveProfile() {
    if (ProfileManager* profile = engine::Object::FindObjectOfType<ProfileManager>()) profile->SaveToServer();
}

// The palette's name in the tip: a texture's diffuse map name without "map", "albedo" and "_", a model
// palette's model, else its own name.
std::string TipName(const CustomizableEndPoint& palette) {
    if (const auto* texture = dynamic_cast<const TexturePaletteItem*>(&palette)) {
        if (texture->Maps.Diffuse) {
            // The cuts run in order and each repeats until nothing is left to remove:
            // "helmetmap_red_albedo" becomes "helmet_red_albedo", then "helmet_red_", then
            // "helmetred". The match is case-sensitive, so "Map" stays.
            std::string name = texture->Maps.Diffuse->name();
            for (const char* cut : {"map", "albedo", "_"})
                for (std::size_t at; (at = name.find(cut)) != std::string::npos;)
                    name.erase(at, std::string(cut).size());
            return name;
        }
    }
    // A texture palette without a diffuse map also gets this far and ends up with its palette
    // name.
    if (dynamic_cast<const ModelPaletteItem*>(&palette) != nullptr) return palette.ModelName;
    return palette.Names.PaletteName;
}

}  // namespace

CustomizeUIPanel* CustomizeUIPanel::Build(engine::Transform* parent) {
    auto* panel = NewPanel<CustomizeUIPanel>("CustomizeUIPanel", parent);
    engine::Transform* at = panel->transform();

    engine::GameObject* brands = Part("Brands", at);
    panel->Brands = brands->AddComponent<UICarousel>();
    engine::GameObject* brand = EntryMouldset("BrandEntry", brands->transform());
    // The entry is a pattern to copy from, kept hidden so that it does not appear as a brand of
    // its own.
    brand->SetActive(false);
    panel->BrandsItemMouldset = brand;

    engine::GameObject* styles = Part("Styles", at);
    panel->Styles = styles->AddComponent<UICarousel>();
    engine::GameObject* style = EntryMouldset("StyleEntry", styles->transform());
    engine::GameObject* locked = AddLock(*style);
    // Both currency markers start hidden on the mouldset, so a copied entry shows neither until
    // OnBrandSelectCarousel lights the one that fits.
    Part("CoinsCategory", locked->transform())->SetActive(false);
    Part("GemsCategory", locked->transform())->SetActive(false);
    style->SetActive(false);
    panel->StylesItemMouldset = style;
    panel->BuildColours(at, true);

    engine::GameObject* apply = Part("ApplySelectedBikeButton", at);
    panel->ApplySelectedBikeButton = apply->AddComponent<engine::Button>();
    panel->CurrentItemApplyText = Part("Label", apply->transform())->AddComponent<engine::Text>();
    engine::GameObject* buyButton = Part("BuyButton", at);
    panel->BuyButton = buyButton->AddComponent<engine::Button>();
    panel->CurrentItemPrice = Part("Price", buyButton->transform())->AddComponent<engine::Text>();
    panel->Coin = Part("Coin", buyButton->transform());
    panel->Gem = Part("Gem", buyButton->transform());
    engine::GameObject* tip = Part("Tip", at);
    panel->TipRoot = tip;
    panel->StyleNameText = Part("StyleName", tip->transform())->AddComponent<engine::Text>();
    panel->PaletteNameText = Part("PaletteName", tip->transform())->AddComponent<engine::Text>();
    panel->_backButton = Part("BackButton", at)->AddComponent<engine::Button>();
    return panel;
}

// Closing the parts with the panel means it comes back with no carousel or palette row open until
// an item is picked. Each reference is tested before its object is asked for, as the parts may
// already be destroyed.
void CustomizeUIPanel::OnDisable() {
    for (engine::GameObject* go : {Brands.Get() ? Brands.Get()->gameObject() : nullptr,
                                   Styles.Get() ? Styles.Get()->gameObject() : nullptr, ColorsPanel.Get()})
        if (go != nullptr) go->SetActive(false);
}

// Null stands for no item chosen or no controller attached; the handlers test for it and return.
CustomizableItem* CustomizeUIPanel::CurrentItem() const {
    CustomiztionController* controller = Controller();
    return controller != nullptr ? controller->Item(current_item) : nullptr;
}

void CustomizeUIPanel::Store(const std::string& key, int value) const {
    PrefsHelper::SetInt(key, value);
}

int CustomizeUIPanel::Stored(const std::string& key) const {
    const CustomiztionController* controller = Controller();
    // A key never stored reads as 0, so an item nobody has touched opens on its first brand, style
    // and palette.
    return CustomizationPrefs::GetInt(key, 0, controller != nullptr && controller->IsGhost());
}

int CustomizeUIPanel::StoredBrand(const CustomizableItem& item) const {
    return Stored(item.GetBrandKey());
}

int CustomizeUIPanel::StoredStyle(const CustomizableItem& item, int brand) const {
    return Stored(item.GetStyleKey(brand));
}

int CustomizeUIPanel::StoredPalette(const CustomizableItem& item, int brand, int style) const {
    return Stored(item.GetEndPointKey(brand, style));
}

void CustomizeUIPanel::BuildPanel(CustomiztionController& controller) {
    _customiztionController = &controller;
    // The widgets outlive a single BuildPanel call, so their handlers are added only the first
    // time. Adding them again would run each selection twice.
    if (!_bound) {
        _bound = true;
        if (engine::Button* back = _backButton.Get()) back->onClick.Add(this, &CustomizeUIPanel::ResetPreviousItem);
        if (UICarousel* brands = Brands.Get())
            brands->ItemSelected_.Add(this, &CustomizeUIPanel::OnBrandSelectCarousel);
        if (UICarousel* styles = Styles.Get())
            styles->ItemSelected_.Add(this, &CustomizeUIPanel::OnStyleSelectCarousel);
        if (SliderSwitchWrapper* details = MxFmxDetailsSwitcher.Get()) {
            // The key must be set before ForceInit. The listener comes last, so nothing raised
            // during ForceInit reaches MxFmxDetailsSwitched and triggers a save.
            details->PrefsID = PrefsKeys::GetMxFmxBikeDetails(controller.ControllerId());
            details->ForceInit();
            details->onValueChanged.Add(this, &CustomizeUIPanel::MxFmxDetailsSwitched);
        }
    }
    MakeItemButtons();
    // The preferences may still hold a choice that was previewed and never applied, so the stored
    // indexes are brought back to the applied ones before the first item is opened.
    SetCurrentIndexesFromApplyedAll();
}

void CustomizeUIPanel::ClearItemButtons() {
    for (auto& ref : ItemButtons) {
        if (engine::GameObject* go = ref.Get()) {
            // Destroy takes effect only at the end of the frame. Hiding the button and moving it
            // out of its container first keeps it out of the list that MakeItemButtons lays out
            // straight afterwards.
            go->SetActive(false);
            go->transform()->SetParent(transform(), false);
            engine::Object::Destroy(go);
        }
    }
    ItemButtons.clear();
}

void CustomizeUIPanel::MakeItemButtons() {
    CustomiztionController* controller = Controller();
    engine::GameObject* mouldset = ItemSelectButtonMouldset.Get();
    if (controller == nullptr || mouldset == nullptr) return;
    // The mouldset is only copied from and must not show as a button itself.
    mouldset->SetActive(false);
    for (std::size_t i = 0; i < controller->Items.size(); ++i) {
        const CustomizableItem& item = *controller->Items[i];
        if (item.Hidden()) continue;
        std::string term = "Items/" + Lower(item.ViewName());
        // Term keys carry no spaces: the view name "Front Plate" becomes "Items/frontplate".
        term.erase(std::remove(term.begin(), term.end(), ' '), term.end());
        std::string text;
        // Without a translation the button keeps the mouldset's own text, not the term.
        const std::string shown =
            Translate(term, text) ? Upper(text) : (LabelOf(*mouldset) ? LabelOf(*mouldset)->text() : "");
        engine::GameObject* button = Copy(*mouldset, shown);
        button->set_name("Item_" + item.ItemName());
        // The handler carries the position in Items, not among the buttons, because hidden items
        // are skipped. With three items and the second hidden, the second button passes 2.
        const int index = static_cast<int>(i);
        engine::Ref<CustomizeUIPanel> self(this);
        button->GetComponent<engine::Button>()->onClick.Add([self, index] {
            if (CustomizeUIPanel* panel = self.Get()) panel->OnItemSelectButtonClick(index);
        });
        ItemButtons.emplace_back(button);
    }
    // The scroll is set up again only after the buttons exist, since it has to work with the new
    // set.
    if (auto* scroll = GetComponentInChildren<InfiniteScrollLite>(true)) {
        scroll->Reinit();
    } else {
        engine::Debug::Log("There is no InfiniteScrollLite Component");
    }
}

void CustomizeUIPanel::OnItemSelectButtonClick(int index) {
    CustomiztionController* controller = Controller();
    if (controller == nullptr || controller->Item(index) == nullptr) return;
    // This has to run before current_item changes, because it acts on the current item: the old
    // item's unapplied preview is undone while it can still be found. Pressing the same item again
    // undoes its preview too.
    if (CurrentItem() != nullptr) ResetPreviousItem();
    current_item = index;
    CustomizableItem& item = *CurrentItem();
    // The first brand speaks for the list: when IsDisName holds for it, the brand carousel stays
    // closed. An empty list leaves the carousel open, and testing for it first keeps front() off
    // an empty vector.
    if (UICarousel* brands = Brands.Get())
        brands->gameObject()->SetActive(item.Brands.empty() || !item.Brands.front().IsDisName());
    DestroyAll(BrandsButtons);
    if (engine::GameObject* mouldset = BrandsItemMouldset.Get()) {
        mouldset->SetActive(false);
        for (const CustomizableBrand& brand : item.Brands) {
            if (!brand.IsVisible()) continue;
            engine::GameObject* entry = Copy(*mouldset, brand.BrandName);
            if (engine::GameObject* view = ChildNamed(*entry, "View"))
                if (auto* image = view->GetComponent<engine::Image>()) image->set_sprite(brand.BrandPreview);
            BrandsButtons.emplace_back(entry);
        }
    }
    controller->ItemSelected(index);
    // current_brand and the indexes below it still belong to the previous item here; the call that
    // follows moves them to this one.
    const int brand = StoredBrand(item);
    OnBrandSelectCarousel(brand);
    // The carousel is set up last, over the fresh entries, with the same index the cascade has
    // just used.
    if (UICarousel* brands = Brands.Get()) brands->ReInitPanel(brand);
    // Listeners are told once the whole cascade has run, so they find the new item's choice
    // already in place.
    ItemSelectedEvent.Invoke(item.ItemName());
}

void CustomizeUIPanel::OnBrandSelectCarousel(int index) {
    CustomizableItem* item = CurrentItem();
    // An index outside the list changes nothing: the earlier brand stays current and stored.
    if (item == nullptr || index < 0 || index >= static_cast<int>(item->Brands.size())) return;
    current_brand = index;
    CustomizableBrand& brand = item->Brands[static_cast<std::size_t>(index)];
    if (UICarousel* styles = Styles.Get())
        styles->gameObject()->SetActive(brand.Styles.empty() || brand.Styles.front()->StyleName() != "dis");
    DestroyAll(StylesButtons);
    if (engine::GameObject* mouldset = StylesItemMouldset.Get()) {
        mouldset->SetActive(false);
        for (const auto& style : brand.Styles) {
            if (!style->IsVisible()) continue;
            engine::GameObject* entry = Copy(*mouldset, style->StyleName());
            engine::Ref<CustomizeUIPanel> self(this);
            CustomizableStyle* bought = style.get();
            // The handler carries the style and its brand index from the time the entry was made,
            // so a press on a lock buys that entry's style, whichever one is selected by then.
            const auto buy = [self, bought, index] {
                engine::Debug::Log("try buy");
                if (CustomizeUIPanel* panel = self.Get()) panel->Purchase(*bought, index, false);
            };
            // A result other than null is the lock shown on the entry, and only such an entry
            // needs a currency marker.
            if (engine::GameObject* locked = ShowStyle(*entry, *style, buy)) {
                const std::string marker = style->CostCategory() != 0 ? "GemsCategory" : "CoinsCategory";
                if (engine::GameObject* category = ChildNamed(*locked, marker)) category->SetActive(true);
            }
            StylesButtons.emplace_back(entry);
        }
    }
    Store(item->GetBrandKey(), index);
    // The style key is built from the brand, so each brand remembers its own last style, and going
    // back to a brand returns to the style left there.
    const int style = StoredStyle(*item, index);
    OnStyleSelectCarousel(style);
    if (UICarousel* styles = Styles.Get()) styles->ReInitPanel(style);
}

void CustomizeUIPanel::OnStyleSelectCarousel(int index) {
    CustomizableItem* item = CurrentItem();
    // The brand index is checked again because it is shared state, and the item may have changed
    // since it was set.
    if (item == nullptr || current_brand >= static_cast<int>(item->Brands.size())) return;
    CustomizableBrand& brand = item->Brands[static_cast<std::size_t>(current_brand)];
    if (index < 0 || index >= static_cast<int>(brand.Styles.size())) return;
    CustomizableStyle& style = *brand.Styles[static_cast<std::size_t>(index)];
    if (engine::GameObject* colors = ColorsPanel.Get())
        colors->SetActive(style.PalettesLength() == 0 || !style.GetPalette(0)->IsDisName());
    current_style = index;
    engine::Ref<CustomizeUIPanel> self(this);
    const auto press = [self](int p) {
        if (CustomizeUIPanel* panel = self.Get()) panel->OnColorButtonClick(p);
    };
    if (engine::GameObject* mouldset = MakeColourButtons(style, press)) {
        // Button p stands for palette p. Palettes that are not visible are therefore hidden and
        // not left out, which keeps the two lists in step.
        for (std::size_t p = 0; p < ColorsButtons.size(); ++p)
            ColorsButtons[p].Get()->SetActive(style.GetPalette(static_cast<int>(p))->IsVisible());
        // A single palette needs no choice.
        if (engine::Transform* row = mouldset->transform()->parent())
            row->gameObject()->SetActive(style.PalettesLength() > 1);
    }
    Store(item->GetStyleKey(current_brand), index);
    // The last step of the cascade: from here the palette is shown on the model and the apply and
    // buy buttons are set.
    OnColorButtonClick(StoredPalette(*item, current_brand, index));
}

void CustomizeUIPanel::OnColorButtonClick(int index) {
    CustomiztionController* controller = Controller();
    CustomizableEndPoint* palette =
        controller != nullptr ? controller->Palette(current_item, current_brand, current_style, index) : nullptr;
    // A palette that is missing or not visible stops here, before anything is stored, so
    // current_color and the buttons keep their earlier state.
    if (palette == nullptr || !palette->IsVisible()) return;
    current_color = index;
    CustomizableItem& item = *CurrentItem();
    Store(item.GetEndPointKey(current_brand, current_style), index);
    for (std::size_t i = 0; i < ColorsButtons.size(); ++i) {
        engine::GameObject* button = ColorsButtons[i].Get();
        engine::GameObject* selected = button != nullptr ? ChildNamed(*button, "Selected") : nullptr;
        auto* image = selected != nullptr ? selected->GetComponent<engine::Image>() : nullptr;
        if (image == nullptr) {
            engine::Debug::Log("Selector View not finded");
            break;
        }
        // The mark fades in on the chosen button and out on the others over 0.3 seconds. The last
        // argument ignores the time scale, so the fade also runs while game time is stopped.
        image->CrossFadeAlpha(static_cast<int>(i) == index ? 1.0f : 0.0f, 0.3f, true);
    }
    if (auto* colour = dynamic_cast<ColorPaletteItem*>(palette)) {
        // No colour picker in this panel: the palette's own colour is the choice.
        controller->AssignColorMaterial(colour->Color(), current_item, current_brand, current_style, index,
                                        AutomaticApply());
    } else {
        // The AutomaticApply() argument sits where ApplyCurrent passes true: it decides whether a
        // click is only a preview or also applies the choice.
        controller->AssignMaterial(current_item, current_brand, current_style, index, AutomaticApply(), true);
    }
    CustomizableStyle& style =
        *item.Brands[static_cast<std::size_t>(current_brand)].Styles[static_cast<std::size_t>(current_style)];
    // This comes after the assignment because it compares the shown choice with the applied one,
    // which the assignment may just have changed.
    SetupButtons(style);
    if (engine::GameObject* tip = TipRoot.Get()) {
        tip->SetActive(true);
        if (engine::Text* name = StyleNameText.Get()) name->set_text(style.StyleName());
        if (engine::Text* name = PaletteNameText.Get()) name->set_text(TipName(*palette));
    }
}

void CustomizeUIPanel::SetupButtons(CustomizableStyle& style) {
    engine::Debug::Log("Current name: " + style.StyleName());
    engine::Button* apply = ApplySelectedBikeButton.Get();
    engine::Button* buy = BuyButton.Get();
    // The buttons are set again on each palette click, so old handlers go first. Otherwise one
    // press could also try to buy the styles looked at earlier.
    if (apply != nullptr) apply->onClick.RemoveAll();
    if (buy != nullptr) buy->onClick.RemoveAll();
    if (apply != nullptr) apply->gameObject()->SetActive(style.IsBought());
    if (buy != nullptr) buy->gameObject()->SetActive(!style.IsBought());
    CustomizableItem* item = CurrentItem();
    if (style.IsBought()) {
        engine::Text* label = CurrentItemApplyText.Get();
        if (apply == nullptr || label == nullptr || item == nullptr) return;
        int b = 0, s = 0, p = 0;
        item->GetApplied(b, s, p);
        // All three indexes must agree. With 1, 0, 2 applied and 1, 0, 3 shown, only the palette
        // differs and Apply is still offered.
        const bool shownIsApplied = b == current_brand && s == current_style && p == current_color;
        // Working on a copy of the label's colour changes its alpha alone and keeps the tint it
        // was given.
        engine::Color c = label->color();
        if (!shownIsApplied) {
            label->set_text(TranslateOr("Apply"));
            apply->set_interactable(true);
            apply->onClick.Add(this, &CustomizeUIPanel::ApplyCurrent);
            c.a = 1.0f;
        } else {
            label->set_text(TranslateOr("Applyed"));
            apply->set_interactable(false);
            c.a = 0.7f;
        }
        label->set_color(c);
        return;
    }
    if (buy == nullptr) return;
    if (engine::Text* price = CurrentItemPrice.Get()) price->set_text(std::to_string(style.Cost()));
    // A CostCategory of 1 lights the gem and any other value the coin, so the two are never lit
    // together.
    if (engine::GameObject* coin = Coin.Get()) coin->SetActive(style.CostCategory() != 1);
    if (engine::GameObject* gem = Gem.Get()) gem->SetActive(style.CostCategory() == 1);
    engine::Ref<CustomizeUIPanel> self(this);
    CustomizableStyle* shown = &style;
    // The style is fixed now but the brand is read at the press. If the two no longer belong
    // together, Purchase does not find the style in that brand and charges nothing.
    buy->onClick.Add([self, shown] {
        if (CustomizeUIPanel* panel = self.Get()) panel->Purchase(*shown, panel->current_brand, false);
    });
}

void CustomizeUIPanel::ApplyCurrent() {
    CustomiztionController* controller = Controller();
    CustomizableItem* item = CurrentItem();
    if (controller == nullptr || item == nullptr) return;
    controller->AssignMaterial(current_item, current_brand, current_style, current_color, true, true);
    // The applied choice has just changed, so the buttons are set again, which turns Apply into
    // its disabled, faded state.
    SetupButtons(
        *item->Brands[static_cast<std::size_t>(current_brand)].Styles[static_cast<std::size_t>(current_style)]);
    SaveProfile();
}

bool CustomizeUIPanel::Purchase(CustomizableStyle& style, int brandIndex, bool isFree) {
    engine::Debug::Log("Purchase Product: " + style.StyleName());
    CustomiztionController* controller = Controller();
    CustomizableItem* item = CurrentItem();
    if (controller == nullptr || item == nullptr || brandIndex < 0 ||
        brandIndex >= static_cast<int>(item->Brands.size()))
        return false;
    const auto& styles = item->Brands[static_cast<std::size_t>(brandIndex)].Styles;
    // Styles are compared by address, since names may repeat. A style that is not in the given
    // brand ends the purchase before any charge.
    const auto at = std::find_if(styles.begin(), styles.end(), [&](const auto& s) { return s.get() == &style; });
    if (at == styles.end()) return false;
    const int styleIndex = static_cast<int>(at - styles.begin());
    // For the style on show the palette in view is bought with it; for another entry its own
    // stored palette is used. A negative index is raised to 0 in the call below.
    const int palette = styleIndex == current_style && brandIndex == current_brand
                            ? current_color
                            : StoredPalette(*item, brandIndex, styleIndex);
    // The controller takes the charge back when the bought style does not apply.
    if (!controller->BuyAndApply(current_item, brandIndex, styleIndex, std::max(palette, 0), isFree)) return false;
    // The style must be stored before the brand is selected again, because that call reads the
    // stored style: it rebuilds the entries, now without this lock, and lands on the bought style.
    Store(item->GetStyleKey(brandIndex), styleIndex);
    OnBrandSelectCarousel(brandIndex);
    SaveProfile();
    return true;
}

void CustomizeUIPanel::ResetPreviousItem() {
    CustomiztionController* controller = Controller();
    CustomizableItem* item = CurrentItem();
    if (controller == nullptr || item == nullptr) return;
    // Puts the applied look back on the model, and the next call does the same for the stored
    // indexes. The current_ indexes are left as they were.
    controller->AssignApplied(current_item);
    SetCurrentIndexesFromApplyed(*item);
}

void CustomizeUIPanel::SetCurrentIndexesFromApplyed(const ICustomizableItem& applied) {
    // GetApplied and the keys are reached through the concrete item type, so another kind of item
    // is skipped.
    const auto* item = dynamic_cast<const CustomizableItem*>(&applied);
    if (item == nullptr) return;
    int b = 0, s = 0, p = 0;
    item->GetApplied(b, s, p);
    Store(item->GetBrandKey(), b);
    // The style key needs the applied brand, and the palette key both the applied brand and style,
    // so each index is stored under the path that leads to it.
    Store(item->GetStyleKey(b), s);
    Store(item->GetEndPointKey(b, s), p);
}

void CustomizeUIPanel::SetCurrentIndexesFromApplyedAll() {
    if (CustomiztionController* controller = Controller())
        for (const auto& item : controller->Items) SetCurrentIndexesFromApplyed(*item);
}

void CustomizeUIPanel::MxFmxDetailsSwitched(bool value) {
    CustomiztionController* controller = Controller();
    if (controller == nullptr) return;
    controller->SwitchMxFmxDetails(value);
    SaveProfile();
    // MakeItemButtons only appends, so the old buttons go first. Making them anew reads Hidden()
    // again for each item after the switch.
    ClearItemButtons();
    MakeItemButtons();
}

}  // namespace mx
