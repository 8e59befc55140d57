#pragma once
// The garage screen on which the player dresses the rider or a bike: the controller's items as buttons,
// then for the chosen item a brand carousel, a style carousel and a row of palette buttons. A choice
// shows on the model at once; a style not owned shows its price and a buy button; an owned one can be
// applied, which stores it and saves the profile. Without an apply button every choice applies at
// once. The last browsed brand, style and palette of each item are kept on the device, so returning to
// an item shows them again.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/account/customization/ICustomizeUIPanel.h"
#include "src/customization/ui/PanelChoices.h"
#include "src/frame/Helper.h"
#include "src/frame/HelperEvents.h"
#include "src/frame/lists/UICarousel.h"
#include "src/frame/settings/SliderSwitchWrapper.h"

namespace mx {

class CustomiztionController;
class CustomizableItem;
class CustomizableStyle;

class CustomizeUIPanel final : public engine::MonoBehaviour, public PanelChoices, public ICustomizeUIPanel {
public:
    // A panel with all its parts and templates, inactive, under `parent` (may be null).
    static CustomizeUIPanel* Build(engine::Transform* parent);

    void OnDisable() override;

    void BuildPanel(CustomiztionController& controller);
    void OnItemSelectButtonClick(int index);
    void OnBrandSelectCarousel(int index);
    void OnStyleSelectCarousel(int index);
    void OnColorButtonClick(int index);
    void ResetPreviousItem();
    void ApplyCurrent();
    // False when nothing was bought (owned already, or too few coins or gems: the panel stays as it was).
    bool Purchase(CustomizableStyle& style, int brandIndex, bool isFree);
    void SetCurrentIndexesFromApplyed(const ICustomizableItem& item) override;
    void SetCurrentIndexesFromApplyedAll();
    void MxFmxDetailsSwitched(bool value);

    bool AutomaticApply() const { return ApplySelectedBikeButton.Get() == nullptr; }
    CustomiztionController* Controller() const { return _customiztionController.Get(); }
    CustomizableItem* CurrentItem() const;
    // The stored carousel positions of an item (never sent to the server).
    int StoredBrand(const CustomizableItem& item) const;
    int StoredStyle(const CustomizableItem& item, int brand) const;
    int StoredPalette(const CustomizableItem& item, int brand, int style) const;

    engine::Ref<UICarousel> Styles;
    engine::Ref<UICarousel> Brands;
    engine::Ref<SliderSwitchWrapper> MxFmxDetailsSwitcher;
    engine::Ref<CustomiztionController> _customiztionController;
    engine::Ref<engine::Button> ApplySelectedBikeButton;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Text> CurrentItemPrice;
    engine::Ref<engine::Text> CurrentItemApplyText;
    engine::Ref<engine::GameObject> Coin;
    engine::Ref<engine::GameObject> Gem;
    engine::Ref<engine::GameObject> TipRoot;
    engine::Ref<engine::Text> StyleNameText;
    engine::Ref<engine::Text> PaletteNameText;
    engine::Ref<engine::Button> _backButton;
    Helper::StringVantraEvent ItemSelectedEvent;

private:
    void MakeItemButtons();
    void ClearItemButtons();
    void SetupButtons(CustomizableStyle& style);
    void Store(const std::string& key, int value) const;
    int Stored(const std::string& key) const;
    bool _bound = false;
};

}  // namespace mx
